#!/usr/bin/env bash
# Builds relso and runs it: with no arguments on a scratch copy of the sample
# tune (the committed copy is never touched), otherwise with the given
# arguments in the current directory.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" --target relso -j2 >/dev/null

if [ $# -gt 0 ]; then
  exec "$root/build/relso" "$@"
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$root/samples/TUNE.COM" "$scratch/"
cd "$scratch"
echo "\$ relso TUNE.COM   (in a scratch copy)"
"$root/build/relso" TUNE.COM
echo "\$ od -An -tx1 TUNE.COM"
od -An -tx1 TUNE.COM | head -3
