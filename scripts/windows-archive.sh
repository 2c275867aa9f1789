#!/usr/bin/env bash
# Makes the Windows archive, relso-VERSION-windows-x64.zip, from a MinGW-w64
# build (cmake/mingw-w64.cmake): the two programs stripped, the Covox driver,
# the manual pages as text, the DOS manual, the licence and START-HERE.txt,
# every text with CR LF line ends. The same build gives the same archive: its
# files carry the time of the last commit (or SOURCE_DATE_EPOCH) and no owner.
# Usage: scripts/windows-archive.sh BUILD_DIR [OUTPUT_DIR]   (OUTPUT_DIR: BUILD_DIR)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: scripts/windows-archive.sh BUILD_DIR [OUTPUT_DIR]}" && pwd)
out=$(cd "${2:-$build}" && pwd)

fail() {
  echo "windows-archive: $*" >&2
  exit 1
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "$build is not a configured build"
for program in relso.exe relso-scan.exe; do
  [ -f "$build/$program" ] || fail "$build/$program is missing: build the Windows programs first"
done
[ -f "$root/LICENSE" ] || fail "LICENSE is missing"

name=relso-$version-windows-x64
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
dir=$stage/$name
mkdir "$dir"

# Text for Windows: CR LF line ends (a CR already there is kept single).
crlf() { sed 's/\r$//; s/$/\r/'; }

epoch=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 0)}
for program in relso.exe relso-scan.exe; do
  # strip writes the time into the program's header: that time, not the current one.
  SOURCE_DATE_EPOCH=$epoch x86_64-w64-mingw32-strip -o "$dir/$program" "$build/$program"
done
cp "$root/dos/VUNTA.COM" "$root/doc/KALDERIN.DOC" "$dir/"
for page in relso relso-scan; do
  # Plain ASCII text as man shows it, without hyphenated words.
  groff -man -Tascii -P-cbou -rHY=0 -rLL=78n "$root/doc/$page.1" | crlf >"$dir/$page.txt"
done
crlf <"$root/LICENSE" >"$dir/LICENSE.txt"
sed "s/@VERSION@/$version/g" "$root/packaging/windows/START-HERE.txt" | crlf >"$dir/START-HERE.txt"

find "$dir" -exec touch -h -d "@$epoch" {} +
archive=$out/$name.zip
rm -f "$archive"
# Names sorted, no extra fields (owners, Unix times), no directory entries but the top one.
(cd "$stage" && TZ=UTC find "$name" -print | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$archive")
echo "$archive"
