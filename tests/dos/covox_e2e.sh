#!/usr/bin/env bash
# Runs VUNTA.COM, the Covox driver, in DOSBox.
# Usage: covox_e2e.sh sound|styles|machine|driver RELSO SOURCE_ROOT WORK_PARENT
#   sound:    captures the sample tune as the original plays it on the PC
#             speaker and as the converted copy plays it through the driver on
#             a Covox (DOSBox's disney=true at 378h), and checks that the notes
#             match (tests/dos/sound.py); then a converted program that flips
#             the speaker bit itself at known rates, heard at those rates, with
#             the BIOS clock ticking at 18.2 Hz.
#   styles:   the ways games play the speaker, each captured from the original
#             on the speaker and from the converted copy through the driver:
#             music from the program's own 140 Hz timer interrupt (its handler
#             set in the vector table, and through DOS), sampled sound by
#             pulse-width modulation, the speaker bit flipped with interrupts
#             off, and a siren timed by a delay loop. After each, the BIOS
#             clock is heard ticking at 18.2 Hz and the sample tune plays right.
#   machine:  what the driver leaves to the programs: BIOS waits (INT 15h
#             function 86h) in silence and while a tone plays, the CMOS clock
#             read through ports 70h and 71h while a tone plays, a delay loop's
#             speed without the driver, with it silent and while it plays, a
#             tone too high for its sample rate heard as a steady level, the
#             vectors, clock registers and interrupt masks after /U, and the
#             sample tune timed by timer 0 (/T) before and after a program
#             that takes the timer over.
#   driver:   what a converted program gets back from the driver's interrupts
#             (registers, flags, the speaker bits) and what reaches the ports;
#             loading twice, /P, /U, /?, bad switches, and an unload refused
#             while another driver holds one of its vectors; every message and
#             exit code.
# All use the committed dos/VUNTA.COM, the file users get.
# Exits 77 (skipped) when a tool is missing, unless RELSO_DOS_REQUIRED is set
# (CI installs them all and must not pass on a skip).
set -uo pipefail

case_name=$1 relso=$2 root=$3 parent=$4
here=$root/tests/dos
python=/usr/bin/python3   # Debian's, which python3-numpy serves
# shellcheck source=case.sh
source "$here/case.sh"

missing=""
for tool in nasm dosbox timeout; do
  command -v "$tool" >/dev/null || missing+=" $tool"
done
if [ "$case_name" = sound ] || [ "$case_name" = styles ]; then
  command -v gcc >/dev/null || missing+=" gcc"
  [ -f /usr/include/SDL/SDL.h ] || missing+=" libsdl1.2-dev"
  "$python" -c 'import numpy' 2>/dev/null || missing+=" python3-numpy"
fi
give_up_on_missing "$missing"

new_work "covox-$case_name"
dos=$work/c
mkdir -p "$dos"

cp "$root/dos/VUNTA.COM" "$dos/"
for src in "$here"/*.asm "$root/tools/dos/spklog.asm" "$root/samples/tune.asm"; do
  name=$(basename "$src" .asm | tr a-z A-Z).COM
  nasm -f bin -i "$root/tools/dos/" -i "$here/" -o "$dos/$name" "$src" || { fail "nasm $src"; finish; }
done
convert() {  # source destination
  (cd "$dos" && "$relso" "$1" "$2" >"$work/relso-$1.out" 2>&1) || { fail "relso $1 $2"; cat "$work/relso-$1.out"; finish; }
}

# Runs the DOS command lines given on standard input in DOSBox (capture.sh).
dosbox_run() {  # [capture.sh options]
  bash "$here/capture.sh" "$@" "$dos" "$work" || fail "the DOSBox run failed"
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
styles)
  # Fixed 30000 cycles: the load the driver puts on a delay loop is measured
  # at that speed (the machine case).
  # CLI first: it starts the Covox from cold, with interrupts off.
  styles="CLI TIMER TIMERD PWM SIREN"
  for name in TIMER PWM CLI SIREN TUNE TICKS; do
    mv "$dos/$name.COM" "$dos/O$name.COM"
    convert "O$name.COM" "$name.COM"
  done
  # The sample tune on the speaker; each style on the speaker; then through
  # the driver for each style the converted program, the converted tune and
  # the converted clock flips.
  {
    echo "@fast"
    echo "OTUNE.COM > WARM.TXT"
    echo "@record tune"; echo "OTUNE.COM > OTUNE.TXT"; echo "@stop"
    for style in $styles; do
      prog=O$style.COM; [ "$style" = TIMERD ] && prog="OTIMER.COM D"
      echo "@record O$style"; echo "$prog > O$style.TXT"; echo "@stop"
    done
    echo "VUNTA.COM > LOAD.TXT"
    for style in $styles; do
      prog=$style.COM; [ "$style" = TIMERD ] && prog="TIMER.COM D"
      echo "@record $style"; echo "$prog > $style.TXT"; echo "@stop"
      echo "@record T$style"; echo "TUNE.COM > T$style.TXT"; echo "@stop"
      echo "@record K$style"; echo "TICKS.COM"; echo "@stop"
    done
    echo "VUNTA.COM /U > UNLOAD.TXT"
  } | dosbox_run --set "cpu.cycles=fixed 30000"
  expect_file LOAD.TXT "$loaded"
  expect_file UNLOAD.TXT 'VUNTA unloaded.\r\n'
  [ -f "$work/KSIREN.wav" ] || finish
  # The BIOS clock while the programs with their own timer play: their
  # handler counts its ticks between the first and the last BIOS tick.
  bios_rate() {  # file timer-hz
    local line; line=$(tr -d '\r' <"$dos/$1")
    [[ $line =~ ^BIOS\ clock:\ ([0-9]+)\ ticks\ in\ ([0-9]+)\ timer\ ticks\.$ ]] || { fail "$1: $line"; return; }
    "$python" -c '
import sys
name, ticks, own, hz = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
rate = ticks / (own / hz)
print(f"BIOS clock while {name} plays: {rate:.3f} Hz ({rate / 18.2065 - 1:+.2%})")
sys.exit(0 if abs(rate / 18.2065 - 1) <= 0.02 else 1)' "${1%.TXT}" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "$2" \
      || fail "$1: the BIOS clock is off while it plays"
  }
  for style in $styles; do
    orig=$work/O$style.wav conv=$work/$style.wav
    echo "== $style: the original on the speaker, the converted copy through the driver"
    case $style in
      TIMER|TIMERD)
        "$python" "$here/sound.py" tune "$orig" "$conv" 4560 3619 3043 2280 1810 1521 || fail "$style does not sound as the original"
        bios_rate O$style.TXT 139.996; bios_rate $style.TXT 139.996 ;;
      PWM)
        "$python" "$here/sound.py" pwm "$orig" "$conv" || fail "$style does not sound as the original"
        bios_rate O$style.TXT 11047.98; bios_rate $style.TXT 11047.98 ;;
      CLI)
        "$python" "$here/sound.py" tune "$orig" "$conv" 1193 2386 || fail "$style does not sound as the original"
        expect_file $style.TXT 'Done.\r\n' ;;
      SIREN)
        "$python" "$here/sound.py" sweep "$orig" "$conv" || fail "$style does not sound as the original"
        expect_file $style.TXT 'Done.\r\n' ;;
    esac
    echo "-- after it: the sample tune and the BIOS clock, converted"
    "$python" "$here/sound.py" tune "$work/tune.wav" "$work/T$style.wav" 4560 3619 3043 2280 \
      || fail "the tune after $style does not sound right"
    "$python" "$here/sound.py" clock "$work/K$style.wav" || fail "the BIOS clock after $style is off"
  done
  ;;
machine)
  for name in WAIT LOAD CMOS TUNE TIMER TICKS HIGH; do
    mv "$dos/$name.COM" "$dos/O$name.COM"
    convert "O$name.COM" "$name.COM"
  done
  dosbox_run --set "cpu.cycles=fixed 30000" <<EOF
STATE.COM > BEFORE.TXT
OWAIT.COM > OWAIT.TXT
OLOAD.COM > OLOAD.TXT
VUNTA.COM > LOAD.TXT
LOAD.COM > LOADS.TXT
LOAD.COM T > LOADT.TXT
WAIT.COM > WAIT.TXT
CMOS.COM > CMOS.TXT
@record high
HIGH.COM
@stop
VUNTA.COM /U > UNLOAD.TXT
STATE.COM > AFTER.TXT
@fast
OTUNE.COM > WARM.TXT
@record tune
OTUNE.COM > OTUNE.TXT
@stop
VUNTA.COM /T > LOADT0.TXT
@record timer0
TUNE.COM > T0TUNE.TXT
@stop
TIMER.COM > T0TIMER.TXT
@record after
TUNE.COM > T0AFTER.TXT
@stop
@record ticks
TICKS.COM
@stop
VUNTA.COM /U > UNLOADT0.TXT
STATE.COM > AFTERT0.TXT
EOF
  expect_file LOAD.TXT "$loaded"
  expect_file UNLOAD.TXT 'VUNTA unloaded.\r\n'
  expect_file OWAIT.TXT 'Waits of 0.5 s: 8 and 8 ticks, carry 0 and 0.\r\n'
  expect_file WAIT.TXT 'Waits of 0.5 s: 8 and 8 ticks, carry 0 and 0.\r\n'
  cmos=$(tr -d '\r' <"$dos/CMOS.TXT")
  echo "$cmos"
  [[ $cmos =~ ^CMOS\ clock:\ [0-9]+\ reads,\ 0\ wrong\.$ ]] || fail "the CMOS clock reads wrong with the driver playing"
  cmp -s "$dos/BEFORE.TXT" "$dos/AFTER.TXT" || { fail "VUNTA /U left the machine changed:"; diff "$dos/BEFORE.TXT" "$dos/AFTER.TXT"; }
  if [ -f "$work/high.wav" ]; then
    echo "-- a 5966 Hz tone, above what 8192 samples a second carry: a steady level"
    "$python" "$here/sound.py" steady "$work/high.wav" || fail "a tone too high for the driver is heard"
  fi
  # Timed by timer 0, as on a PC or XT: the tune plays; a program that takes
  # the timer over keeps its BIOS clock, and the tune plays again after it.
  expect_file LOADT0.TXT "${loaded}Sound timed by timer 0, as on a PC or XT.\r\n"
  expect_file UNLOADT0.TXT 'VUNTA unloaded.\r\n'
  cmp -s "$dos/BEFORE.TXT" "$dos/AFTERT0.TXT" || { fail "VUNTA /T /U left the machine changed:"; diff "$dos/BEFORE.TXT" "$dos/AFTERT0.TXT"; }
  if [ -f "$work/ticks.wav" ]; then
    echo "-- timed by timer 0: the sample tune, a program that takes the timer over, the tune again"
    "$python" "$here/sound.py" tune "$work/tune.wav" "$work/timer0.wav" 4560 3619 3043 2280 || fail "the tune does not play right by timer 0"
    line=$(tr -d '\r' <"$dos/T0TIMER.TXT")
    [[ $line =~ ^BIOS\ clock:\ ([0-9]+)\ ticks\ in\ ([0-9]+)\ timer\ ticks\.$ ]] \
      && "$python" -c 'import sys; r = int(sys.argv[1]) / (int(sys.argv[2]) / 139.996); print(f"BIOS clock while a program owns timer 0: {r:.3f} Hz"); sys.exit(abs(r / 18.2065 - 1) > 0.02)' \
        "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" || fail "T0TIMER.TXT: $line"
    "$python" "$here/sound.py" tune "$work/tune.wav" "$work/after.wav" 4560 3619 3043 2280 || fail "the tune does not play right after the program gave the timer back"
    "$python" "$here/sound.py" clock "$work/ticks.wav" || fail "the BIOS clock is off by timer 0"
  fi
  turns() { tr -d '\r' <"$dos/$1" | sed -n 's/^Loop: \([0-9]*\) turns in 10 ticks\.$/\1/p'; }
  plain=$(turns OLOAD.TXT) silent=$(turns LOADS.TXT) playing=$(turns LOADT.TXT)
  if [ -z "$plain" ] || [ -z "$silent" ] || [ -z "$playing" ]; then
    fail "the loop counts: $(cat "$dos/OLOAD.TXT" "$dos/LOADS.TXT" "$dos/LOADT.TXT")"
  else
    "$python" -c '
import sys
plain, silent, playing = (int(a) for a in sys.argv[1:])
print(f"delay loop in 10 ticks: {plain} turns without the driver, {silent} with it silent"
      f" ({1 - silent / plain:.2%} load), {playing} while it plays a tone ({1 - playing / plain:.2%} load)")
sys.exit(0 if abs(1 - silent / plain) <= 0.005 else 1)' "$plain" "$silent" "$playing" \
      || fail "the driver slows a silent program down"
  fi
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
  echo "usage: covox_e2e.sh sound|styles|machine|driver RELSO SOURCE_ROOT WORK_PARENT"; exit 2 ;;
esac
finish
