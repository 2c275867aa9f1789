#!/usr/bin/env bash
# CI stage: relso.exe cross-compiled with MinGW-w64, its unit and end-to-end
# tests run under Wine, and a check that relso.exe needs no DLL beside it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"

scripts/deps.sh g++-mingw-w64-x86-64-posix wine wine64

# A scratch Wine prefix, and one persistent server for the whole stage: without
# it every program Wine starts waits seconds for its server to end. The server
# detaches itself once it is ready; its output goes to /dev/null, so it holds
# no pipe of this script open.
WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all
stop() {
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
}
trap stop EXIT
wineserver -p </dev/null >/dev/null 2>&1
wineboot -i </dev/null >/dev/null 2>&1

build="$root/build-windows"
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DRELSO_TESTS=ON >/dev/null
cmake --build "$build" -j2

# Only DLLs that come with Windows itself may be imported.
imports=$(x86_64-w64-mingw32-objdump -p "$build/relso.exe" | awk '/DLL Name:/ {print tolower($3)}')
echo "relso.exe imports:" $imports
for dll in $imports; do
  case $dll in
    kernel32.dll | msvcrt.dll | ntdll.dll | advapi32.dll | user32.dll | shell32.dll | ucrtbase.dll | api-ms-win-*) ;;
    *) echo "30-windows: relso.exe needs $dll beside it" >&2; exit 1 ;;
  esac
done

ctest --test-dir "$build" --output-on-failure -j2
