#!/usr/bin/env bash
# CI stage: relso.exe and relso-scan.exe cross-compiled with MinGW-w64, their
# tests run under Wine, a check that they need no DLL beside them, and the
# Windows archive tried as a user would: unpacked into the fresh Wine prefix,
# relso-scan.exe and relso.exe on the sample give the Linux programs' files byte
# for byte, and relso-scan.exe reports as the Linux one on every test program.
# The Linux programs are ./test.sh's Release build in build/; run alone, the
# stage makes them first.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"

# MinGW-w64 and Wine; Capstone's source and the header-only libraries for
# relso-scan; nasm, python3 and the 16-bit toolchain for its test programs;
# groff, zip and unzip for the archive.
scripts/deps.sh g++-mingw-w64-x86-64-posix wine wine64 librust-capstone-sys-dev nlohmann-json3-dev libcli11-dev \
  nasm python3 bcc bin86 elks-libc groff-base zip unzip

fail() {
  echo "30-windows: $*" >&2
  exit 1
}

# A scratch Wine prefix, and one persistent server for the whole stage: without
# it every program Wine starts waits seconds for its server to end. The server
# detaches itself once it is ready; its output goes to /dev/null, so it holds
# no pipe of this script open.
WINEPREFIX=$(mktemp -d)
work=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all
stop() {
  [ -z "${linux_pid:-}" ] || kill "$linux_pid" 2>/dev/null || true
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX" "$work"
}
trap stop EXIT
wineserver -p </dev/null >/dev/null 2>&1
# The prefix is made while the build runs: it waits on Wine more than it works.
wineboot -i </dev/null >/dev/null 2>&1 &
booting=$!

build="$root/build-windows"
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DRELSO_TESTS=ON -DRELSO_SCAN=ON >/dev/null
cmake --build "$build" -j2
wait "$booting" || fail "wineboot could not make the Wine prefix"

# Only DLLs that come with Windows itself may be imported.
for program in relso.exe relso-scan.exe; do
  imports=$(x86_64-w64-mingw32-objdump -p "$build/$program" | awk '/DLL Name:/ {print tolower($3)}')
  echo "$program imports:" $imports
  for dll in $imports; do
    case $dll in
      kernel32.dll | msvcrt.dll | ntdll.dll | advapi32.dll | user32.dll | shell32.dll | ucrtbase.dll | api-ms-win-*) ;;
      *) fail "$program needs $dll beside it" ;;
    esac
  done
done

# Wine itself now and then fails to start a process (CreateProcess failed with
# 1359, an internal error, in one test of one CI run out of about ten, and in
# none of the runs of the same build after it): a test program that fails is
# run again, at most twice, its failure still shown above. A real fault fails
# each time.
ctest --test-dir "$build" --output-on-failure -j2 --repeat until-pass:3

echo "-- the archive"
archive=$(scripts/windows-archive.sh "$build")
unzip -l "$archive"
echo "$(basename "$archive"): $(stat -c %s "$archive") bytes"

# The Linux programs to compare with.
if [ ! -x build/relso ] || [ ! -x build/relso-scan ]; then
  scripts/deps.sh librust-capstone-sys-dev nlohmann-json3-dev libcli11-dev
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DRELSO_SCAN=ON >/dev/null
  cmake --build build -j2 --target relso relso-scan relso_scan_m16_programs
fi

echo "-- the archive in a Wine prefix, on the sample"
unzip -q "$archive" -d "$WINEPREFIX/drive_c"
kit="C:\\$(basename "$archive" .zip)"
mkdir -p "$work/windows/tune" "$work/linux/tune"
cp samples/TUNE.COM "$work/windows/tune/"
cp samples/TUNE.COM "$work/linux/tune/"
(cd "$work/windows/tune" && wine "$kit\\relso-scan.exe" TUNE.COM --mak TUNE.MAK >scan.txt &&
  wine "$kit\\relso.exe" TUNE.COM TUNE.MAK >relso.txt) || fail "the archive's programs failed on the sample"
(cd "$work/linux/tune" && "$root/build/relso-scan" TUNE.COM --mak TUNE.MAK >scan.txt &&
  "$root/build/relso" TUNE.COM TUNE.MAK >relso.txt)
diff -r "$work/linux/tune" "$work/windows/tune" || fail "the sample's files differ from Linux"
cmp -s "$work/windows/tune/TUNE.BAK" samples/TUNE.COM || fail "TUNE.BAK is not the sample"
! cmp -s "$work/windows/tune/TUNE.COM" samples/TUNE.COM || fail "TUNE.COM was not converted"
tr -d '\r' <"$work/windows/tune/relso.txt"

echo "-- relso-scan.exe against Linux relso-scan on every test program"
# One batch file runs them all in one Wine process tree: starting Wine for
# each run would take most of the stage.
batch="$work/runs.bat"
printf '@echo off\r\n' >"$batch"
# The sets the Windows build makes, the Free Pascal set kept in the tree, and
# the gcc and clang -m16 set of the Linux build.
sets=("$build/tests/analyzer/programs" "$build/tests/analyzer/compilers/programs"
  "$root/tests/analyzer/compilers/fpc/programs" "$root/build/tests/analyzer/m16/programs")
linux_runs=()  # the programs' copies for the same runs on Linux
for set in "${sets[@]}"; do
  folder=$(basename "$(dirname "$set")")_programs
  for side in windows linux; do mkdir -p "$work/$side/$folder"; done
  # winepath starts Wine: once a folder, not once a program.
  printf 'cd /d "%s"\r\n' "$(winepath -w "$work/windows/$folder")" >>"$batch"
  programs=()
  for file in "$set"/*; do
    case $file in *.expected | *.dx) continue ;; esac
    programs+=("$file")
    name=$(basename "$file")
    linux_runs+=("$work/linux/$folder/$name")
    printf '"%s\\relso-scan.exe" "%s" --mak "%s.MAK" >"%s.table" 2>"%s.errors"\r\n' "$kit" "$name" "$name" "$name" "$name" >>"$batch"
    printf '>"%s.status" echo %%errorlevel%%\r\n' "$name" >>"$batch"
    printf '"%s\\relso-scan.exe" --json "%s" >"%s.json" 2>>"%s.errors"\r\n' "$kit" "$name" "$name" "$name" >>"$batch"
  done
  cp "${programs[@]}" "$work/windows/$folder/"
  cp "${programs[@]}" "$work/linux/$folder/"
done
linux_scan() {  # PATH: relso-scan's table, status, MAK file and JSON report of the program at PATH
  cd "$(dirname "$1")" || return 1
  local name
  name=$(basename "$1")
  "$scan" "$name" --mak "$name.MAK" >"$name.table" 2>"$name.errors"
  echo $? >"$name.status"
  "$scan" --json "$name" >"$name.json" 2>>"$name.errors" || true
}
export -f linux_scan
# A folder as input: one line per program, the paths joined with \ on Windows.
printf 'cd /d "%s"\r\n"%s\\relso-scan.exe" analyzer_programs >collection.txt\r\n' "$(winepath -w "$work/windows")" "$kit" >>"$batch"
# On Linux the same runs, each in its program's folder, one after another
# while Wine runs the batch: Wine waits on its server more than it works.
printf '%s\0' "${linux_runs[@]}" | scan="$root/build/relso-scan" xargs -0 -n 1 -P 1 bash -c 'linux_scan "$1"' _ &
linux_pid=$!
run_batch() {
  wine cmd /c "$(winepath -w "$batch")" </dev/null
  # cmd writes the exit status with CR LF.
  find "$work/windows" -name '*.status' -exec sed -i 's/\r$//; s/ *$//' {} +
  sed -i 's|\\|/|g' "$work/windows/collection.txt"
}
rm -rf "$work/windows/tune" "$work/linux/tune"
run_batch
wait "$linux_pid"
(cd "$work/linux" && "$root/build/relso-scan" analyzer_programs >collection.txt)
# The same exit status, and every table, JSON report and MAK file the same.
# Wine itself fails to start a program now and then, as in the tests above
# (in one of about fifteen runs of this batch, cmd said "Can't recognize" a
# relso-scan.exe line): on a difference the batch runs again, at most twice,
# and a real one shows each time.
rounds=1
until diff -r "$work/linux" "$work/windows"; do
  [ "$rounds" -lt 3 ] || fail "relso-scan.exe reports differently from Linux"
  echo "30-windows: relso-scan.exe reported differently from Linux; the batch runs once more"
  run_batch
  rounds=$((rounds + 1))
done
count=$(find "$work/linux" -name '*.status' | wc -l)
echo "30-windows: relso-scan.exe and relso-scan agree on $count test programs and the sample"
