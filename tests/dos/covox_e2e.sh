#!/usr/bin/env bash
# Runs VUNTA.COM, the Covox driver, in DOSBox.
# Usage: covox_e2e.sh sound|styles|machine|driver RELSO SOURCE_ROOT WORK_PARENT
#   sound:    captures the sample tune as the original plays it on the PC
#             speaker and as the converted copy plays it through the driver on
#             a Covox (DOSBox's disney=true at 378h), and checks that the notes
#             match (tools/capture/sound.py); then a converted program that flips
#             the speaker bit itself at known rates, heard at those rates, with
#             the BIOS clock ticking at 18.2 Hz; and eight notes from 262 to
#             1999 Hz, each no rougher on the Covox than on the speaker (foreign
#             tone, the fold-back of a square wave's harmonics), beeps of 2 to
#             4 kHz at their pitch and length; and 20 clicks
#             of 1 to 5 ms, some after silences that stop the driver's clock
#             and the Covox, each heard whole and no thump besides.
#   styles:   the ways games play the speaker, each captured from the original
#             on the speaker and from the converted copy through the driver:
#             music from the program's own 140 Hz timer interrupt (its handler
#             set in the vector table, and through DOS), sampled sound by
#             pulse-width modulation and by 1-bit samples at 16 kHz, the
#             speaker bit flipped with interrupts off, and a siren timed by a
#             delay loop. After each, the BIOS
#             clock is heard ticking at 18.2 Hz and the sample tune plays right.
#             Then, with no tune after them: the timer's notes switched by the
#             gate bit alone and by the data bit alone, the same tune from a
#             game timer at 1000 Hz and from INT 1Ch, a fast arpeggio from
#             the timer, 1-bit samples at 8 kHz, a
#             resident player from INT 1Ch under a program that beeps,
#             and a note left on by a program that exits, switched off by the
#             next one.
#             And timer tones with interrupts off, one longer than the Covox
#             waits without a write, then a tune: the tune alone is heard;
#             and the speaker bit flipped under CLI by a delay loop, its pitch
#             against the speaker's (each call's work lowers it: reported).
#   machine:  what the driver leaves to the programs: BIOS waits (INT 15h
#             function 86h) in silence and while a tone plays, the CMOS clock
#             read through ports 70h and 71h while a tone plays, a delay loop's
#             speed without the driver, with it silent and while it plays, a
#             tone too high for its sample rate heard as a steady level, the
#             vectors, clock registers and interrupt masks after /U, and the
#             sample tune timed by timer 0 (/T) before and after a program
#             that takes the timer over. Then on slower machines (3000 and
#             1000 cycles), where the driver picks a lower rate: what it says,
#             the delay loop's speed while it plays, and at 3000 cycles the
#             notes up to 1492 Hz at their pitch and length.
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
slow='A slow machine: 4096 samples a second, tones above 1.5 kHz rough.'
slower='A very slow machine: 2048 samples a second, tones above 750 Hz rough,\nabove 1 kHz a steady level.'
own_timer_hz=139.996   # the programs' own timer interrupt (fasttimer.inc)
sound() {  # title sound.py arguments...: the check that sound.py finds the captures alike
  local title=$1
  shift
  check "$title" "$python" "$kit/sound.py" "$@"
}
case $case_name in
sound)
  keep_originals TUNE TOGGLE NOTES CLICKS
  # DOSBox starts the first sound of its speaker late (its first note sounded
  # 25 ms short), so the original plays once before it is captured.
  dosbox_run <<EOF
@fast
OTUNE.COM > WARM.TXT
@record original
OTUNE.COM > ORIG.TXT
@stop
@record onotes
ONOTES.COM
@stop
@record obeeps
ONOTES.COM B
@stop
@record oclicks
OCLICKS.COM
@stop
VUNTA.COM > LOAD.TXT
@record converted
TUNE.COM > CONV.TXT
@stop
@record toggle
TOGGLE.COM > TOGGLE.TXT
@stop
@record notes
NOTES.COM
@stop
@record beeps
NOTES.COM B
@stop
@record clicks
CLICKS.COM
@stop
VUNTA.COM /U > UNLOAD.TXT
EOF
  expect_file ORIG.TXT 'Playing C E G C...\nDone.'
  expect_file LOAD.TXT "$loaded"
  expect_file CONV.TXT 'Playing C E G C...\nDone.'
  expect_file TOGGLE.TXT 'INT 08h hook: 18 calls in 18 ticks.'
  expect_file UNLOAD.TXT "$unloaded"
  # Without the captures (the run failed, said above) there is nothing to measure.
  [ -f "$work/clicks.wav" ] || finish
  sound "the converted tune on the Covox sounds as the original on the speaker" \
    tune "$work/original.wav" "$work/converted.wav" "${tune_divisors[@]}"
  sound "the speaker bit flipped at each clock tick, then at 1024 Hz, is heard at those rates" \
    toggle "$work/toggle.wav" 18 1024
  sound "eight notes up to 1999 Hz: no more than 3 dB more foreign tone on the Covox than on the speaker" \
    purity "$work/onotes.wav" "$work/notes.wav"
  sound "beeps of 2 to 4 kHz keep their pitch and length" compare "$work/obeeps.wav" "$work/beeps.wav"
  sound "20 clicks, some after long silences: each heard whole through the driver, and no thump besides" \
    clicks "$work/oclicks.wav" "$work/clicks.wav"
  ;;
styles)
  # Fixed 30000 cycles: the load the driver puts on a delay loop is measured
  # at that speed (the machine case).
  # CLI first: it starts the Covox from cold, with interrupts off.
  styles="CLI TIMER TIMERD PWM BITS SIREN"
  # Each of these is checked alone: name, then its command lines.
  alone="TIMERG|TIMER.COM G
TIMERB|TIMER.COM B
TIMERK|TIMER1K.COM
TIMERC|TIMER.COM C
ARPEGGIO|TIMER.COM A
RESIDENT|TIMER.COM R|NOTES.COM S
BITS8|BITS8.COM
EXIT|NOTES.COM E|NOTES.COM X"
  keep_originals TIMER TIMER1K PWM BITS BITS8 CLI SIREN TUNE TICKS HELD NOTES
  # record NAME PREFIX: the lines of that capture in $alone, each program
  # name given PREFIX (O for the original).
  record() {
    local name rest
    while IFS='|' read -r name rest; do
      echo "@record $1$name"
      tr '|' '\n' <<<"$rest" | sed "s/^/$1/"
      echo "@stop"
    done <<<"$alone"
  }
  # The sample tune on the speaker; each style on the speaker; then through
  # the driver for each style the converted program, the converted tune and
  # the converted clock flips. (No pipe into dosbox_run: its check would
  # count in a subshell.)
  dosbox_run --set "cpu.cycles=fixed 30000" < <(
    echo "@fast"
    echo "OTUNE.COM > WARM.TXT"
    echo "@record tune"; echo "OTUNE.COM > OTUNE.TXT"; echo "@stop"
    echo "@record oheld"; echo "OHELD.COM T"; echo "@stop"
    echo "@record OCLID"; echo "OCLI.COM D"; echo "@stop"
    for style in $styles; do
      prog=O$style.COM; [ "$style" = TIMERD ] && prog="OTIMER.COM D"
      echo "@record O$style"; echo "$prog > O$style.TXT"; echo "@stop"
    done
    record O
    echo "VUNTA.COM > LOAD.TXT"
    for style in $styles; do
      prog=$style.COM; [ "$style" = TIMERD ] && prog="TIMER.COM D"
      echo "@record $style"; echo "$prog > $style.TXT"; echo "@stop"
      echo "@record T$style"; echo "TUNE.COM > T$style.TXT"; echo "@stop"
      echo "@record K$style"; echo "TICKS.COM"; echo "@stop"
    done
    record ""
    echo "@record held"; echo "HELD.COM"; echo "@stop"
    echo "@record CLID"; echo "CLI.COM D"; echo "@stop"
    echo "VUNTA.COM /U > UNLOAD.TXT"
  )
  expect_file LOAD.TXT "$loaded"
  expect_file UNLOAD.TXT "$unloaded"
  [ -f "$work/CLID.wav" ] || finish
  sound "tones with interrupts off, then a tune: the tune as the speaker plays it alone, and nothing else" \
    compare "$work/oheld.wav" "$work/held.wav"
  # Timed by a delay loop with interrupts off, the wave is longer by each
  # call's work (in DOSBox about 0.6% at 1000 Hz for the samples due written
  # alone, and 0.55% more where each call latched and read timer 0): the
  # figure is reported (-1.5%), and held within 2%.
  delay_flips() {
    "$python" - "$kit" "$work/OCLID.wav" "$work/CLID.wav" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import sound
def hz(path):  # the one tone's pitch over all its edges (a half period may
    times = sound.crossings(*sound.load(path))  # stray by a sample either way)
    return (len(times) - 1) / (2 * (times[-1] - times[0])) if len(times) > 16 else float("nan")
original, converted = hz(sys.argv[2]), hz(sys.argv[3])
pitch = converted / original - 1
print(f"flipped with interrupts off, timed by a delay loop: {original:.2f} Hz on the speaker,"
      f" {converted:.2f} Hz through the driver ({pitch:+.2%})")
sys.exit(0 if abs(pitch) <= 0.02 else 1)
PY
  }
  check "CLI D: the speaker bit flipped under CLI by a delay loop, within 2% of the speaker's pitch" delay_flips
  for style in $styles; do
    orig=$work/O$style.wav conv=$work/$style.wav
    alike="$style: the converted copy through the driver sounds as the original on the speaker"
    case $style in
      TIMER|TIMERD)
        sound "$alike" tune "$orig" "$conv" "${tune_divisors[@]}" 1810 1521
        # Their handler counts its ticks between the first and the last BIOS tick.
        bios_rate "O$style.TXT" "$own_timer_hz"; bios_rate "$style.TXT" "$own_timer_hz" ;;
      BITS)
        sound "$alike" bits "$orig" "$conv" ;;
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
  sound "the timer's notes switched by the gate bit alone, the data bit on" \
    tune "$work/OTIMERG.wav" "$work/TIMERG.wav" "${tune_divisors[@]}" 1810 1521
  sound "the timer's notes switched by the data bit alone, the gate on" \
    tune "$work/OTIMERB.wav" "$work/TIMERB.wav" "${tune_divisors[@]}" 1810 1521
  sound "the tune from a game timer at 1000 Hz" \
    tune "$work/OTIMERK.wav" "$work/TIMERK.wav" "${tune_divisors[@]}" 1810 1521
  sound "the tune from INT 1Ch, at the BIOS clock's ticks" \
    tune "$work/OTIMERC.wav" "$work/TIMERC.wav" "${tune_divisors[@]}" 1810 1521
  sound "a fast arpeggio: C5 G5 C6, 29 ms each, the divisor changed with the speaker on" \
    compare "$work/OARPEGGIO.wav" "$work/ARPEGGIO.wav"
  sound "1-bit samples at 8 kHz, one a tick of the driver: the envelope as the speaker's" \
    bits "$work/OBITS8.wav" "$work/BITS8.wav"
  sound "a resident player from INT 1Ch under a program that beeps: their notes in turn" \
    compare "$work/ORESIDENT.wav" "$work/RESIDENT.wav"
  sound "a note left on by a program that exits sounds on until the next one switches it off" \
    compare "$work/OEXIT.wav" "$work/EXIT.wav"
  ;;
machine)
  keep_originals WAIT LOAD CMOS TUNE TIMER TICKS HIGH NOTES
  dosbox_run --set "cpu.cycles=fixed 30000" <<EOF
@fast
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
CONFIG -set "cpu cycles=fixed 3000"
OLOAD.COM > OLOAD3.TXT
@record onotes3
ONOTES.COM S
@stop
VUNTA.COM > LOAD3.TXT
LOAD.COM T > LOADT3.TXT
@record notes3
NOTES.COM S
@stop
VUNTA.COM /U > UNLOAD3.TXT
CONFIG -set "cpu cycles=fixed 1000"
OLOAD.COM > OLOAD1.TXT
VUNTA.COM > LOAD1.TXT
LOAD.COM T > LOADT1.TXT
VUNTA.COM /U > UNLOAD1.TXT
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
  load() {  # cycles most-silent most-playing plain silent playing: the turns
    # of a delay loop in 10 ticks; the loads as fractions at most, or - for
    # a figure only reported
    if [ -z "$4" ] || [ -z "$5" ] || [ -z "$6" ]; then cat "$dos/OLOAD.TXT" "$dos/LOADS.TXT" "$dos/LOADT.TXT"; return 1; fi
    "$python" -c '
import sys
cycles, most_silent, most_playing = sys.argv[1:4]
plain, silent, playing = (int(a) for a in sys.argv[4:])
print(f"at {cycles} cycles, delay loop in 10 ticks: {plain} turns without the driver, {silent} with it silent"
      f" ({1 - silent / plain:.2%} of the processor), {playing} while it plays a tone ({1 - playing / plain:.2%},"
      f" the loop {plain / playing - 1:+.2%} long)")
fits = lambda share, most: most == "-" or share <= float(most)
sys.exit(0 if fits(1 - silent / plain, most_silent) and fits(plain / playing - 1, most_playing) else 1)' "$@"
  }
  check "at 30000 cycles the driver takes nothing while silent (0.5% at most) and 4% at most while it plays" \
    load 30000 0.005 0.04 "$(turns OLOAD.TXT)" "$(turns LOADS.TXT)" "$(turns LOADT.TXT)"
  # Slower machines: the driver says what it picked, a delay loop runs at
  # most 6% long at 3000 cycles while a tone plays (at 1000, reported), and
  # notes up to 1.5 kHz keep their pitch and length at 3000 (4096 samples a
  # second; nearer 2 kHz a tone beats against the rate).
  expect_file LOAD3.TXT "$loaded\n$slow"
  expect_file LOAD1.TXT "$loaded\n$slower"
  expect_file UNLOAD3.TXT "$unloaded"
  expect_file UNLOAD1.TXT "$unloaded"
  check "at 3000 cycles a delay loop runs at most 6% long while the driver plays" \
    load 3000 - 0.06 "$(turns OLOAD3.TXT)" "$(turns OLOAD3.TXT)" "$(turns LOADT3.TXT)"
  check "at 1000 cycles (the figure reported)" \
    load 1000 - - "$(turns OLOAD1.TXT)" "$(turns OLOAD1.TXT)" "$(turns LOADT1.TXT)"
  if [ -f "$work/notes3.wav" ]; then
    sound "at 3000 cycles, seven notes up to 1492 Hz keep their pitch and length" \
      compare "$work/onotes3.wav" "$work/notes3.wav"
  fi
  ;;
driver)
  keep_originals CALLS
  # The help as the source has it: the text from msg_help to its '$' in the
  # committed VUNTA.COM (which dos.vunta_binary checks against vunta.asm),
  # its lines joined by \n as the table below needs.
  help=$("$python" -c '
import sys
com = open(sys.argv[1], "rb").read()
start = com.index(b"VUNTA: Covox driver for programs")
print(com[start:com.index(b"$", start)].decode("ascii").rstrip("\r\n").replace("\r\n", "\\n"))' "$dos/VUNTA.COM")
  # What each command writes and its exit code, in the order they run:
  # file | command | exit code (- not checked) | what it writes (\n between
  # lines, <FILE: the lines of that file in tests/dos)
  commands="ABSENT|VUNTA.COM /U|1|VUNTA is not loaded.
HELP|VUNTA.COM /?|0|$help
BAD|VUNTA.COM /X|1|Unknown switch. VUNTA /? shows the switches.
BADPORT|VUNTA.COM /P:37G|1|Give the port in hex, for example /P:378.
P43|VUNTA.COM /P:43|1|VUNTA cannot use port 43h: it is no printer port's data port\n(378, 278, 3BC, or one the BIOS found).
P20|VUNTA.COM /P=20|1|VUNTA cannot use port 20h: it is no printer port's data port\n(378, 278, 3BC, or one the BIOS found).
P3F8|VUNTA.COM /P:3F8|1|VUNTA cannot use port 3F8h: it is no printer port's data port\n(378, 278, 3BC, or one the BIOS found).
P379|VUNTA.COM /P:379|1|VUNTA cannot use port 379h: it is no printer port's data port\n(378, 278, 3BC, or one the BIOS found).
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
