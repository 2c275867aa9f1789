#!/usr/bin/env bash
# Builds relso and runs it: with no arguments on a copy of the sample tune in
# build/sample (the committed copy is never touched), otherwise with the given
# arguments in the current directory.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/deps.sh"
relso=$root/build/relso
if [ ! -x "$relso" ]; then
  echo "Building relso in build/ (the first build takes about a minute)..."
else
  echo "Building relso in build/ (only what changed)..."
fi
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" --target relso -j2 >/dev/null

if [ $# -gt 0 ]; then
  exec "$relso" "$@"
fi

# A fresh copy each time: an earlier run's TUNE.BAK would make relso refuse.
sample=$root/build/sample
rm -rf "$sample"
mkdir -p "$sample"
cp "$root/samples/TUNE.COM" "$sample/"
cd "$sample"
echo "The program is $relso"
echo
echo "\$ relso TUNE.COM"
# What a console shows: a bare CR sends the cursor back to the line's start.
"$relso" TUNE.COM | sed 's/\r$//; s/.*\r//'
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
echo "To hear it: in DOSBox with disney=true, run dos/VUNTA.COM first, then TUNE.COM."
echo "Convert your own file with:  ./run.sh GAME.EXE   (or build/relso GAME.EXE)"
