#!/usr/bin/env bash
# Runs VUNTA.COM, the Covox driver, in DOSBox.
# Usage: covox_e2e.sh sound|driver RELSO SOURCE_ROOT WORK_PARENT
#   sound:    captures the sample tune as the original plays it on the PC
#             speaker and as the converted copy plays it through the driver on
#             a Covox (DOSBox's disney=true at 378h), and checks that the notes
#             match (tests/dos/sound.py); then a converted program that flips
#             the speaker bit itself at known rates, heard at those rates, with
#             the BIOS clock ticking at 18.2 Hz.
#   driver:   what a converted program gets back from the driver's interrupts
#             (registers, flags, the speaker bits) and what reaches the ports;
#             loading twice, /P, /U, /?, bad switches, and an unload refused
#             while another driver holds one of its vectors; every message and
#             exit code.
# Both use the committed dos/VUNTA.COM, the file users get.
# Exits 77 (skipped) when a tool is missing, unless RELSO_DOS_REQUIRED is set
# (CI installs them all and must not pass on a skip).
set -uo pipefail

case_name=$1 relso=$2 root=$3 parent=$4
here=$root/tests/dos
python=/usr/bin/python3   # Debian's, which python3-numpy serves

missing=""
for tool in nasm dosbox timeout; do
  command -v "$tool" >/dev/null || missing+=" $tool"
done
if [ "$case_name" = sound ]; then
  command -v gcc >/dev/null || missing+=" gcc"
  [ -f /usr/include/SDL/SDL.h ] || missing+=" libsdl1.2-dev"
  "$python" -c 'import numpy' 2>/dev/null || missing+=" python3-numpy"
fi
if [ -n "$missing" ]; then
  if [ -n "${RELSO_DOS_REQUIRED:-}" ]; then echo "FAIL: missing:$missing"; exit 1; fi
  echo "SKIP: missing:$missing"; exit 77
fi

mkdir -p "$parent"
work=$(mktemp -d "$parent/covox-$case_name.XXXXXX")
dos=$work/c
mkdir -p "$dos"
failed=0
fail() { echo "FAIL: $*"; failed=1; }
finish() {
  if [ $failed -eq 0 ]; then rm -rf "$work"; echo "PASS"; exit 0; fi
  echo "(files kept in $work)"; exit 1
}

cp "$root/dos/VUNTA.COM" "$dos/"
for src in "$here/toggle.asm" "$here/calls.asm" "$root/tools/dos/spklog.asm" "$root/samples/tune.asm"; do
  name=$(basename "$src" .asm | tr a-z A-Z).COM
  nasm -f bin -i "$root/tools/dos/" -o "$dos/$name" "$src" || { fail "nasm $src"; finish; }
done
convert() {  # source destination
  (cd "$dos" && "$relso" "$1" "$2" >"$work/relso-$1.out" 2>&1) || { fail "relso $1 $2"; cat "$work/relso-$1.out"; finish; }
}

# Runs the DOS command lines given on standard input in DOSBox (capture.sh).
dosbox_run() {
  bash "$here/capture.sh" "$dos" "$work" || fail "the DOSBox run failed"
}

# The whole output of a program, CR LF included.
expect_file() {  # file expected-bytes
  if [ ! -f "$dos/$1" ]; then fail "$1 was not written"; return; fi
  printf '%b' "$2" >"$work/expected"
  cmp -s "$work/expected" "$dos/$1" || { fail "$1 differs:"; od -c "$dos/$1" | head -20; }
}

loaded='VUNTA Covox driver loaded, port 378h.\r\n'
case $case_name in
sound)
  cp "$dos/TUNE.COM" "$dos/ORIG.COM"
  convert TUNE.COM CONV.COM
  mv "$dos/TOGGLE.COM" "$dos/PLAIN.COM"
  convert PLAIN.COM TOGGLE.COM
  # DOSBox starts the first sound of its speaker late (its first note sounded
  # 25 ms short), so the original plays once before it is captured.
  dosbox_run <<EOF
@fast
ORIG.COM > WARM.TXT
@record original
ORIG.COM > ORIG.TXT
@stop
VUNTA.COM > LOAD.TXT
@record converted
CONV.COM > CONV.TXT
@stop
@record toggle
TOGGLE.COM > TOGGLE.TXT
@stop
VUNTA.COM /U > UNLOAD.TXT
EOF
  expect_file ORIG.TXT 'Playing C E G C...\r\nDone.\r\n'
  expect_file LOAD.TXT "$loaded"
  expect_file CONV.TXT 'Playing C E G C...\r\nDone.\r\n'
  expect_file TOGGLE.TXT 'INT 08h hook: 18 calls in 18 ticks.\r\n'
  expect_file UNLOAD.TXT 'VUNTA unloaded.\r\n'
  # Without the captures (the run failed, said above) there is nothing to measure.
  [ -f "$work/toggle.wav" ] || finish
  echo "-- the sample tune: original on the speaker, converted on the Covox"
  "$python" "$here/sound.py" tune "$work/original.wav" "$work/converted.wav" \
    4560 3619 3043 2280 || fail "the converted tune does not sound as the original"
  echo "-- the speaker bit flipped at each clock tick, then at 1024 Hz"
  "$python" "$here/sound.py" toggle "$work/toggle.wav" 18 1024 \
    || fail "the flipped speaker bit is not heard at its rate"
  ;;
driver)
  mv "$dos/CALLS.COM" "$dos/PLAIN.COM"
  convert PLAIN.COM CALLS.COM
  # ERRORLEVEL n holds for exit codes n and above: 1 marks a failure here.
  # The shell opens the redirection's file whether the condition holds or
  # not, so a failure is a file that has the 1 in it.
  dosbox_run <<EOF
VUNTA.COM /U > ABSENT.TXT
IF ERRORLEVEL 1 ECHO 1 > ABSENT.ERR
VUNTA.COM /? > HELP.TXT
IF ERRORLEVEL 1 ECHO 1 > HELP.ERR
VUNTA.COM /X > BAD.TXT
IF ERRORLEVEL 1 ECHO 1 > BAD.ERR
VUNTA.COM /P:37G > BADPORT.TXT
IF ERRORLEVEL 1 ECHO 1 > BADPORT.ERR
VUNTA.COM -p=278 > P278.TXT
IF ERRORLEVEL 1 ECHO 1 > P278.ERR
VUNTA.COM > TWICE.TXT
IF ERRORLEVEL 1 ECHO 1 > TWICE.ERR
VUNTA.COM /u > U278.TXT
IF ERRORLEVEL 1 ECHO 1 > U278.ERR
VUNTA.COM > LOAD.TXT
IF ERRORLEVEL 1 ECHO 1 > LOAD.ERR
CALLS.COM > CALLS.TXT
SPKLOG.COM > SPKLOG.TXT
VUNTA.COM /U > TAKEN.TXT
IF ERRORLEVEL 1 ECHO 1 > TAKEN.ERR
EOF
  expect_file ABSENT.TXT 'VUNTA is not loaded.\r\n'
  sed 's/$/\r/' "$here/vunta_help.txt" >"$work/help.expected"
  cmp -s "$work/help.expected" "$dos/HELP.TXT" || { fail "HELP.TXT differs:"; diff "$work/help.expected" "$dos/HELP.TXT"; }
  expect_file BAD.TXT 'Unknown switch. VUNTA /? shows the switches.\r\n'
  expect_file BADPORT.TXT 'Give the port in hex, for example /P:378.\r\n'
  expect_file P278.TXT 'VUNTA Covox driver loaded, port 278h.\r\n'
  expect_file TWICE.TXT 'VUNTA is already loaded.\r\n'
  expect_file U278.TXT 'VUNTA unloaded.\r\n'
  expect_file LOAD.TXT "$loaded"
  expect_file CALLS.TXT 'OUT 42h,AL: registers and flags kept.\r\nTimer 2 counts down from the divisor written.\r\nBits 1-0 written 3, IN AL,61h reads 3, port 61h holds 1.\r\nBits 1-0 written 2, IN AL,61h reads 2, port 61h holds 0.\r\nBits 1-0 written 1, IN AL,61h reads 1, port 61h holds 1.\r\nBits 1-0 written 0, IN AL,61h reads 0, port 61h holds 0.\r\n'
  expect_file TAKEN.TXT 'VUNTA cannot be unloaded: INT 60h no longer points to it.\r\nUnload the program loaded after it first.\r\n'
  for name in ABSENT BAD BADPORT TWICE TAKEN; do
    [ -s "$dos/$name.ERR" ] || fail "$name: exit code 0, expected 1"
  done
  for name in HELP P278 U278 LOAD; do
    [ ! -s "$dos/$name.ERR" ] || fail "$name: exit code 1, expected 0"
  done
  ;;
*)
  echo "usage: covox_e2e.sh sound|driver RELSO SOURCE_ROOT WORK_PARENT"; exit 2 ;;
esac
finish
