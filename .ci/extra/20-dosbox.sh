#!/usr/bin/env bash
# CI stage: installs nasm and DOSBox, then runs the DOS emulator tests, which may not skip here.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/deps.sh nasm dosbox
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DRELSO_TESTS=ON >/dev/null
cmake --build build --target relso -j2
RELSO_DOS_REQUIRED=1 ctest --test-dir build -L dos --no-tests=error --output-on-failure -j2
