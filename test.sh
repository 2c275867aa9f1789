#!/usr/bin/env bash
# Builds relso with its tests and runs every test, none skipped: the DOS tests
# in DOSBox too, which must run here (RELSO_DOS_REQUIRED).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
# relso-scan needs Capstone's source, nlohmann-json and CLI11; its tests write programs
# with python3 and assemble them with nasm, and build C programs with bcc, as86
# and ld86 and the DOS C library, and with gcc and clang (-m16) and binutils.
# The DOS tests need DOSBox, and for the sound capture gcc, the SDL 1.2
# headers and numpy, and matplotlib for the picture of ./run.sh --listen; the
# manual page is checked with groff. A new build folder is made for Ninja,
# which builds it in about nine tenths of the time Make takes.
"$root/scripts/deps.sh" librust-capstone-sys-dev nlohmann-json3-dev libcli11-dev nasm python3 bcc bin86 elks-libc \
  clang binutils dosbox gcc libsdl1.2-dev python3-numpy python3-matplotlib groff-base ninja-build
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DRELSO_TESTS=ON -DRELSO_SCAN=ON >/dev/null
cmake --build "$root/build" -j2
RELSO_DOS_REQUIRED=1 ctest --test-dir "$root/build" --output-on-failure -j2
