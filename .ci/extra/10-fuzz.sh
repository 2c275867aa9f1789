#!/usr/bin/env bash
# CI stage: every fuzz target for 20 seconds, two at a time, under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/deps.sh" clang libclang-rt-14-dev librust-capstone-sys-dev nlohmann-json3-dev libcli11-dev
"$root/scripts/fuzz.sh" 20
