#!/usr/bin/env bash
# Runs VUNTA.COM, the Covox driver, in DOSBox.
# Usage: covox_e2e.sh sound|styles|machine|driver RELSO SOURCE_ROOT WORK_PARENT
#   sound:    captures the sample tune as the original plays it on the PC
#             speaker and as the converted copy plays it through the driver on
#             a Covox (DOSBox's disney=true at 378h), and checks that the notes
#             match (tools/capture/sound.py); then a converted program that flips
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
# shellcheck disable=SC2317  # the functions that check() runs
set -uo pipefail

case_name=$1 relso=$2 root=$3 parent=$4
# shellcheck source=case.sh
source "$root/tests/dos/case.sh"
case $case_name in
  sound | styles) need capture numpy ;;
  *) need nasm dosbox timeout ;;
esac
new_work "covox-$case_name"

cp "$root/dos/VUNTA.COM" "$dos/"
assemble "$here"/*.asm "$root/tools/dos/spklog.asm" "$root/samples/tune.asm"

loaded='VUNTA Covox driver loaded, port 378h.'
unloaded='VUNTA unloaded.'
own_timer_hz=139.996   # the programs' own timer interrupt (fasttimer.inc)
sound() {  # title sound.py arguments...: the check that sound.py finds the captures alike
  local title=$1
  shift
  check "$title" "$python" "$kit/sound.py" "$@"
}
case $case_name in
sound)
  keep_originals TUNE TOGGLE
  # DOSBox starts the first sound of its speaker late (its first note sounded
  # 25 ms short), so the original plays once before it is captured.
  dosbox_run <<EOF
@fast
OTUNE.COM > WARM.TXT
@record original
OTUNE.COM > ORIG.TXT
@stop
VUNTA.COM > LOAD.TXT
@record converted
TUNE.COM > CONV.TXT
@stop
@record toggle
TOGGLE.COM > TOGGLE.TXT
@stop
VUNTA.COM /U > UNLOAD.TXT
EOF
  expect_file ORIG.TXT 'Playing C E G C...\nDone.'
  expect_file LOAD.TXT "$loaded"
  expect_file CONV.TXT 'Playing C E G C...\nDone.'
  expect_file TOGGLE.TXT 'INT 08h hook: 18 calls in 18 ticks.'
  expect_file UNLOAD.TXT "$unloaded"
  # Without the captures (the run failed, said above) there is nothing to measure.
  [ -f "$work/toggle.wav" ] || finish
  sound "the converted tune on the Covox sounds as the original on the speaker" \
    tune "$work/original.wav" "$work/converted.wav" "${tune_divisors[@]}"
  sound "the speaker bit flipped at each clock tick, then at 1024 Hz, is heard at those rates" \
    toggle "$work/toggle.wav" 18 1024
  ;;
styles)
  # Fixed 30000 cycles: the load the driver puts on a delay loop is measured
  # at that speed (the machine case).
  # CLI first: it starts the Covox from cold, with interrupts off.
  styles="CLI TIMER TIMERD PWM SIREN"
  keep_originals TIMER PWM CLI SIREN TUNE TICKS
  # The sample tune on the speaker; each style on the speaker; then through
  # the driver for each style the converted program, the converted tune and
  # the converted clock flips. (No pipe into dosbox_run: its check would
  # count in a subshell.)
  dosbox_run --set "cpu.cycles=fixed 30000" < <(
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
  )
  expect_file LOAD.TXT "$loaded"
  expect_file UNLOAD.TXT "$unloaded"
  [ -f "$work/KSIREN.wav" ] || finish
  for style in $styles; do
    orig=$work/O$style.wav conv=$work/$style.wav
    alike="$style: the converted copy through the driver sounds as the original on the speaker"
    case $style in
      TIMER|TIMERD)
        sound "$alike" tune "$orig" "$conv" "${tune_divisors[@]}" 1810 1521
        # Their handler counts its ticks between the first and the last BIOS tick.
        bios_rate "O$style.TXT" "$own_timer_hz"; bios_rate "$style.TXT" "$own_timer_hz" ;;
      PWM)
        sound "$alike" pwm "$orig" "$conv"
        bios_rate "O$style.TXT" 11047.98; bios_rate "$style.TXT" 11047.98 ;;
      CLI)
        sound "$alike" tune "$orig" "$conv" 1193 2386
        expect_file "$style.TXT" 'Done.' ;;
      SIREN)
        sound "$alike" sweep "$orig" "$conv"
        expect_file "$style.TXT" 'Done.' ;;
    esac
    sound "after $style: the converted sample tune plays right" \
      tune "$work/tune.wav" "$work/T$style.wav" "${tune_divisors[@]}"
    sound "after $style: the BIOS clock ticks at 18.2 Hz" clock "$work/K$style.wav"
  done
  ;;
machine)
  keep_originals WAIT LOAD CMOS TUNE TIMER TICKS HIGH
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
  expect_file UNLOAD.TXT "$unloaded"
  expect_file OWAIT.TXT 'Waits of 0.5 s: 8 and 8 ticks, carry 0 and 0.'
  expect_file WAIT.TXT 'Waits of 0.5 s: 8 and 8 ticks, carry 0 and 0.'
  check "the CMOS clock reads right while the driver plays" \
    grep -Eq $'^CMOS clock: [0-9]+ reads, 0 wrong\\.\r$' "$dos/CMOS.TXT"
  check "VUNTA /U leaves vectors, clock registers and interrupt masks as they were" \
    diff "$dos/BEFORE.TXT" "$dos/AFTER.TXT"
  if [ -f "$work/high.wav" ]; then
    sound "a 5966 Hz tone, above what 8192 samples a second carry, is a steady level" steady "$work/high.wav"
  fi
  # Timed by timer 0, as on a PC or XT: the tune plays; a program that takes
  # the timer over keeps its BIOS clock, and the tune plays again after it.
  expect_file LOADT0.TXT "$loaded\nSound timed by timer 0, as on a PC or XT."
  expect_file UNLOADT0.TXT "$unloaded"
  check "VUNTA /T, then /U, leaves the machine as it was" diff "$dos/BEFORE.TXT" "$dos/AFTERT0.TXT"
  if [ -f "$work/ticks.wav" ]; then
    sound "timed by timer 0: the sample tune plays right" \
      tune "$work/tune.wav" "$work/timer0.wav" "${tune_divisors[@]}"
    bios_rate T0TIMER.TXT "$own_timer_hz"
    sound "timed by timer 0: the tune plays right after a program gave the timer back" \
      tune "$work/tune.wav" "$work/after.wav" "${tune_divisors[@]}"
    sound "timed by timer 0: the BIOS clock ticks at 18.2 Hz" clock "$work/ticks.wav"
  fi
  turns() { tr -d '\r' <"$dos/$1" | sed -n 's/^Loop: \([0-9]*\) turns in 10 ticks\.$/\1/p'; }
  load() {  # plain silent playing: the turns of a delay loop in 10 ticks
    if [ -z "$1" ] || [ -z "$2" ] || [ -z "$3" ]; then cat "$dos/OLOAD.TXT" "$dos/LOADS.TXT" "$dos/LOADT.TXT"; return 1; fi
    "$python" -c '
import sys
plain, silent, playing = (int(a) for a in sys.argv[1:])
print(f"delay loop in 10 ticks: {plain} turns without the driver, {silent} with it silent"
      f" ({1 - silent / plain:.2%} load), {playing} while it plays a tone ({1 - playing / plain:.2%} load)")
sys.exit(0 if abs(1 - silent / plain) <= 0.005 else 1)' "$1" "$2" "$3"
  }
  check "the driver, silent, slows a delay loop by 0.5% at most" \
    load "$(turns OLOAD.TXT)" "$(turns LOADS.TXT)" "$(turns LOADT.TXT)"
  ;;
driver)
  keep_originals CALLS
  # What each command writes and its exit code, in the order they run:
  # file | command | exit code (- not checked) | what it writes (\n between
  # lines, <FILE: the lines of that file in tests/dos)
  commands="ABSENT|VUNTA.COM /U|1|VUNTA is not loaded.
HELP|VUNTA.COM /?|0|<vunta_help.txt
BAD|VUNTA.COM /X|1|Unknown switch. VUNTA /? shows the switches.
BADPORT|VUNTA.COM /P:37G|1|Give the port in hex, for example /P:378.
P278|VUNTA.COM -p=278|0|VUNTA Covox driver loaded, port 278h.
TWICE|VUNTA.COM|1|VUNTA is already loaded.
U278|VUNTA.COM /u|0|$unloaded
LOAD|VUNTA.COM|0|$loaded
CALLS|CALLS.COM|-|OUT 42h,AL: registers and flags kept.\nTimer 2 counts down from the divisor written.\nBits 1-0 written 3, IN AL,61h reads 3, port 61h holds 1.\nBits 1-0 written 2, IN AL,61h reads 2, port 61h holds 0.\nBits 1-0 written 1, IN AL,61h reads 1, port 61h holds 1.\nBits 1-0 written 0, IN AL,61h reads 0, port 61h holds 0.
SPKLOG|SPKLOG.COM|-|Speaker log driver loaded: INT 60h, 61h, 62h.
TAKEN|VUNTA.COM /U|1|VUNTA cannot be unloaded: INT 60h no longer points to it.\nUnload the program loaded after it first."
  # ERRORLEVEL n holds for exit codes n and above: 1 marks a failure here.
  # The shell opens the redirection's file whether the condition holds or
  # not, so a failure is a file that has the 1 in it.
  dosbox_run < <(
    while IFS='|' read -r file command code text; do
      echo "$command > $file.TXT"
      [ "$code" = - ] || echo "IF ERRORLEVEL 1 ECHO 1 > $file.ERR"
    done <<<"$commands")
  exit_code() { if [ -s "$dos/$1.ERR" ]; then [ "$2" = 1 ]; else [ "$2" = 0 ]; fi; }
  while IFS='|' read -r file command code text; do
    expect_file "$file.TXT" "$text"
    [ "$code" = - ] || check "$command ($file): exit code $code" exit_code "$file" "$code"
  done <<<"$commands"
  ;;
*)
  echo "usage: covox_e2e.sh sound|styles|machine|driver RELSO SOURCE_ROOT WORK_PARENT"; exit 2 ;;
esac
finish
