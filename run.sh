#!/usr/bin/env bash
# Builds relso and relso-scan, then:
#   ./run.sh                 shows the whole way on a copy of the sample tune in
#                            build/sample (the committed copy is never touched):
#                            relso-scan's analysis, the MAK file it writes,
#                            relso's conversion with it, the bytes it changed;
#   ./run.sh --listen [PROGRAM] [--seconds N]
#                            plays the sample (or PROGRAM) and its converted copy
#                            in headless DOSBox and writes what they sound like
#                            to build/listen (scripts/listen.sh);
#   ./run.sh ARGS...         runs relso with the given arguments in the current
#                            directory.
# As root on Debian it installs the packages each part needs; otherwise it says
# which to install, and without relso-scan's it goes on with relso alone.
# A second ./run.sh in the same clone waits for the first to end.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=$root/build
relso=$build/relso scan=$build/relso-scan
listen=""
if [ "${1:-}" = --listen ]; then
  listen=1
  shift
  "$root/scripts/listen.sh" --check "$@"   # bad arguments end here, before the build
fi

# One run at a time builds and uses build/ (its sample and listen folders too).
mkdir -p "$build"
exec 8>"$build/run.lock"
if ! flock -n 8; then
  echo "Another ./run.sh is using build/: waiting for it to end..."
  flock 8
fi

"$root/scripts/deps.sh"
scan_packages=(librust-capstone-sys-dev nlohmann-json3-dev libcli11-dev)
"$root/scripts/deps.sh" "${scan_packages[@]}" || true
if [ -n "$listen" ]; then
  "$root/scripts/deps.sh" dosbox nasm gcc libsdl1.2-dev python3-numpy python3-matplotlib
fi

if [ ! -x "$relso" ]; then
  echo "Building relso and relso-scan in build/ (the first build takes up to a minute)..."
else
  echo "Building relso and relso-scan in build/ (only what changed)..."
fi
# Quiet unless it fails: then the whole log.
log=$build/run-build.log
# relso-scan first: given alone, its files and relso's compile side by side.
if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRELSO_SCAN=AUTO &&
       { ! grep -q '^RELSO_SCAN_BUILT:INTERNAL=1$' "$build/CMakeCache.txt" ||
         cmake --build "$build" --target relso-scan -j2; } &&
       cmake --build "$build" --target relso -j2; } >"$log" 2>&1; then
  cat "$log"
  echo "The build failed (its log: build/run-build.log)." >&2
  exit 1
fi
if ! grep -q '^RELSO_SCAN_BUILT:INTERNAL=1$' "$build/CMakeCache.txt"; then
  scan=""
  echo "relso-scan was left out (it needs: ${scan_packages[*]}): going on with relso alone."
fi

if [ -n "$listen" ]; then
  exec "$root/scripts/listen.sh" "$relso" "$scan" "$build/listen" "$@"
fi
if [ $# -gt 0 ]; then
  exec 8>&-   # relso works in the current directory, not in build/
  exec "$relso" "$@"
fi

# A fresh copy each time: an earlier run's TUNE.BAK would make relso refuse.
sample=$build/sample
rm -rf "$sample"
mkdir -p "$sample"
cp "$root/samples/TUNE.COM" "$sample/"
cd "$sample"
# What a console shows: a bare CR sends the cursor back to the line's start.
console() { sed 's/\r$//; s/.*\r//'; }
if [ -n "$scan" ]; then
  echo "The programs are $relso and $scan"
  echo
  echo "\$ relso-scan TUNE.COM --brief --mak TUNE.MAK"
  "$scan" TUNE.COM --brief --mak TUNE.MAK
  echo
  echo "\$ cat TUNE.MAK"
  console <TUNE.MAK
  echo
  echo "\$ relso TUNE.COM TUNE.MAK"
  "$relso" TUNE.COM TUNE.MAK | console
else
  echo "The program is $relso"
  echo
  echo "\$ relso TUNE.COM"
  "$relso" TUNE.COM | console
fi
echo
echo "The bytes it changed (offset in the file: before -> after):"
name() {
  case $1 in
    "e6 42") echo "OUT 42h,AL" ;;
    "e6 61") echo "OUT 61h,AL" ;;
    "e4 61") echo "IN AL,61h " ;;
    "cd 60") echo "INT 60h" ;;
    "cd 61") echo "INT 61h" ;;
    "cd 62") echo "INT 62h" ;;
    *) echo "?" ;;
  esac
}
read -r -a before <<<"$(od -An -v -tx1 TUNE.BAK | tr '\n' ' ')"
read -r -a after <<<"$(od -An -v -tx1 TUNE.COM | tr '\n' ' ')"
for ((i = 0; i < ${#before[@]}; i++)); do
  [ "${before[i]}" = "${after[i]}" ] && continue
  old="${before[i]} ${before[i + 1]}" new="${after[i]} ${after[i + 1]}"
  printf '  %04Xh:  %s  %s  ->  %s  %s\n' "$i" "${old^^}" "$(name "$old")" "${new^^}" "$(name "$new")"
  i=$((i + 1))
done
echo
echo "Kept in build/sample: TUNE.COM (converted) and TUNE.BAK (the original)."
echo "Put the original back with:  (cd build/sample && ../relso TUNE.COM /r)"
echo "Hear and see both, played in DOSBox:  ./run.sh --listen"
echo "Convert your own file with:  ./run.sh GAME.EXE   (or build/relso GAME.EXE)"
