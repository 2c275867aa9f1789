#!/usr/bin/env bash
# CI: install to a prefix, check the manual page and the Covox driver, build the
# Debian package, check it with lintian (an error fails), unpack it into a
# temporary root and convert a scratch copy of the sample with the packaged relso.
# It packages the Release build of ./test.sh in build/, which CI has made
# already; run alone, it makes that build first.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"

# groff renders the manual; dpkg-dev gives the package its library
# dependencies; lintian is Debian's package checker. The build is ./test.sh's,
# with relso-scan's libraries.
scripts/deps.sh groff-base dpkg-dev lintian librust-capstone-sys-dev nlohmann-json3-dev libcli11-dev

build="$root/build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DRELSO_TESTS=ON -DRELSO_SCAN=ON >/dev/null
cmake --build "$build" -j2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "40-package: $*" >&2
  exit 1
}

# A compressed page renders, with no warning, as the source does.
renders() { [ -z "$(gzip -dc "$1" | groff -ww -z -man 2>&1)" ]; }

echo "-- manual page"
for page in doc/relso.1 doc/relso-scan.1; do
  warnings=$(groff -ww -z -man "$page" 2>&1) || fail "groff failed on $page: $warnings"
  [ -z "$warnings" ] || fail "$page has warnings:"$'\n'"$warnings"
done

echo "-- licence"
# The copyright file states LICENSE's terms, under Debian's name for them (Expat).
sed -n '/^ Permission/,$p' packaging/copyright | sed 's/^ //; s/^\.$//' >"$work/terms"
sed -n '/^Permission/,$p' LICENSE | cmp -s - "$work/terms" || fail "packaging/copyright does not state LICENSE's terms"

echo "-- cmake --install"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
[ -x "$work/prefix/bin/relso" ] || fail "bin/relso not installed"
[ -f "$work/prefix/share/man/man1/relso.1.gz" ] || fail "share/man/man1/relso.1.gz not installed"
renders "$work/prefix/share/man/man1/relso.1.gz" || fail "the installed page does not render"
cmp -s "$work/prefix/share/relso/VUNTA.COM" dos/VUNTA.COM || fail "share/relso/VUNTA.COM not installed as dos/VUNTA.COM"

echo "-- cpack -G DEB"
rm -f "$build"/relso_*.deb
(cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$build"/relso_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then fail "expected one relso_*.deb in $build"; fi
deb=${debs[0]}
basename "$deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

echo "-- lintian"
lintian --fail-on error "$deb" || fail "lintian reports an error"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = relso ] || fail "Package is $(field Package)"
[ "$(field Version)" = 1.0 ] || fail "Version is $(field Version)"
[ "$(field Section)" = utils ] || fail "Section is $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

dpkg-deb -x "$deb" "$work/root"
packaged="$work/root/usr/bin/relso"
[ -x "$packaged" ] || fail "usr/bin/relso missing from the package"
cmp -s "$work/root/usr/share/relso/VUNTA.COM" dos/VUNTA.COM || fail "usr/share/relso/VUNTA.COM missing from the package or not dos/VUNTA.COM"
[ ! -e "$work/root/usr/share/doc/relso/VUNTA.COM" ] || fail "VUNTA.COM among the documents"
cmp -s "$work/root/usr/share/doc/relso/copyright" packaging/copyright || fail "usr/share/doc/relso/copyright missing from the package"
[ "$(gzip -dc "$work/root/usr/share/doc/relso/changelog.gz")" = "$(cat packaging/changelog)" ] || fail "usr/share/doc/relso/changelog.gz missing from the package"
[ -f "$work/root/usr/share/man/man1/relso.1.gz" ] || fail "usr/share/man/man1/relso.1.gz missing from the package"
renders "$work/root/usr/share/man/man1/relso.1.gz" || fail "the packaged page does not render"
cmp -s "$work/root/usr/share/doc/relso/KALDERIN.DOC" doc/KALDERIN.DOC || fail "usr/share/doc/relso/KALDERIN.DOC missing from the package"

if [ -x "$build/relso-scan" ]; then
  echo "-- relso-scan in the package"
  [ -x "$work/root/usr/bin/relso-scan" ] || fail "usr/bin/relso-scan missing from the package"
  renders "$work/root/usr/share/man/man1/relso-scan.1.gz" || fail "the packaged relso-scan page does not render"
  "$work/root/usr/bin/relso-scan" --version || fail "the packaged relso-scan does not run"
fi

echo "-- the packaged relso on the sample"
mkdir "$work/scratch"
cp samples/TUNE.COM "$work/scratch/"
status=0
output=$(cd "$work/scratch" && "$packaged" TUNE.COM) || status=$?
printf '%s\n' "$output" | tr -d '\r'
[ "$status" -eq 0 ] || fail "relso ended with exit status $status"
grep -q "File successfully converted!" <<<"$output" || fail "no success line"
[ -f "$work/scratch/TUNE.BAK" ] || fail "no TUNE.BAK"
cmp -s "$work/scratch/TUNE.BAK" samples/TUNE.COM || fail "TUNE.BAK differs from the sample"
! cmp -s "$work/scratch/TUNE.COM" samples/TUNE.COM || fail "TUNE.COM was not changed"
[ ! -e "$work/scratch/relso!.tmp" ] || fail "relso!.tmp left behind"
echo "40-package: the package installs and converts the sample"
