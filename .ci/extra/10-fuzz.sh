#!/usr/bin/env bash
# CI stage: every fuzz target for 20 seconds, two at a time, under AddressSanitizer and UndefinedBehaviorSanitizer.
# The targets are the sanitizer build's, which .ci/run has made; run alone, the
# stage makes that folder a fuzz build of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/deps.sh" clang libclang-rt-14-dev librust-capstone-sys-dev nlohmann-json3-dev libcli11-dev
"$root/scripts/fuzz.sh" 20 "$root/build-sanitize"
