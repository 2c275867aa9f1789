#!/usr/bin/env bash
# CI stage: installs nasm, DOSBox and what the sound capture needs (gcc and the
# SDL 1.2 headers for its LD_PRELOAD library, numpy for the measuring,
# matplotlib for ./run.sh --listen's picture), then runs the DOS emulator
# tests, which may not skip here: the converted sample with the test driver,
# VUNTA.COM heard against the original's speaker, and ./run.sh --listen.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/deps.sh nasm dosbox gcc libsdl1.2-dev python3-numpy python3-matplotlib
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DRELSO_TESTS=ON >/dev/null
cmake --build build --target relso vunta -j2
RELSO_DOS_REQUIRED=1 ctest --test-dir build -L dos --no-tests=error --output-on-failure -j2
