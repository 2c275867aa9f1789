#!/usr/bin/env bash
# scripts/listen.sh, the part of ./run.sh --listen after the build:
#   sample:  the sample tune as it is on the PC speaker and converted on the
#            Covox; the whole output (the measured figures masked), the two
#            wave files and the picture.
#   endless: a program that never ends, copied with its folder, captured for
#            2 seconds (of emulated time) each way; a note cut off by the end
#            is left out.
#   errors:  what it says, and that it runs nothing, on bad arguments.
# Usage: listen_e2e.sh sample|endless|errors RELSO RELSO_SCAN SOURCE_ROOT WORK_PARENT
# RELSO_SCAN may be "" (relso-scan not built). Exits 77 (skipped) when a tool
# is missing, unless RELSO_DOS_REQUIRED is set.
# shellcheck disable=SC2317  # the functions that check() runs
set -uo pipefail

case_name=$1 relso=$2 scan=$3 root=$4 parent=$5
listen=$root/scripts/listen.sh
# shellcheck source=case.sh
source "$root/tests/dos/case.sh"
[ "$case_name" = errors ] || need capture numpy matplotlib
new_work "listen-$case_name"

# The output with every measured figure as #, so that the text is compared
# whole while the figures are checked by the exit status.
masked() { sed -E 's/[+-]?[0-9]+(\.[0-9]+)?/#/g'; }
same_output() {  # got-file expected-text
  printf '%s\n' "$2" >"$work/expected"
  masked <"$1" >"$work/got.masked"
  diff -u "$work/expected" "$work/got.masked"
}
# A capture: 16-bit stereo at 44100 Hz, from SHORTEST to LONGEST seconds.
wave_of() {  # file shortest longest
  "$python" - "$1" "$2" "$3" <<'EOF'
import sys, wave
with wave.open(sys.argv[1]) as w:
    seconds = w.getnframes() / w.getframerate()
    print(f"{sys.argv[1].rsplit('/', 1)[-1]}: {w.getnchannels()} channels, {w.getframerate()} Hz, {seconds:.2f} s")
    ok = (w.getnchannels(), w.getsampwidth(), w.getframerate()) == (2, 2, 44100)
    sys.exit(0 if ok and float(sys.argv[2]) <= seconds <= float(sys.argv[3]) else 1)
EOF
}
expect_wave() { check "${1##*/} is a capture of $2 to $3 s" wave_of "$@"; }
is_png() { [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ]; }
expect_picture() { check "${1##*/} is a PNG picture" is_png "$1"; }
listen_in_work() {  # listen.sh's arguments after RELSO RELSO_SCAN: its output in $work/output
  (cd "$work" && bash "$listen" "$relso" "$scan" "$@" >"$work/output" 2>&1)
}
with=""
[ -z "$scan" ] || with=" and relso-scan's MAK file"

case $case_name in
sample)
  check "listen.sh plays the sample and ends with exit status 0" listen_in_work out
  check "it says what it did, and the notes side by side" same_output "$work/output" "Converted TUNE.COM with relso$with: # bytes changed.
Playing the sample tune in DOSBox:
  the original through the PC speaker...
  the converted copy through VUNTA.COM and the Covox...

Written to out:
  original-speaker.wav  the original on the PC speaker
  converted-covox.wav   the converted copy on the Covox
  picture.png           both as frequency over time, the original above

The notes measured in each (pitch in Hz, length in ms):
note | original Hz   ms | converted Hz   ms | pitch  length
   # |      # # |       # # | #% #%
   # |      # # |       # # | #% #%
   # |      # # |       # # | #% #%
   # |      # # |       # # | #% #%
# notes in each, every converted note within #% of the original's pitch and #% of its length.

To listen: play the two wave files, for example with  aplay out/original-speaker.wav out/converted-covox.wav"
  check "12 bytes changed" grep -q "^Converted TUNE.COM .*: 12 bytes changed.$" "$work/output"
  expect_wave "$work/out/original-speaker.wav" 0.6 0.8
  expect_wave "$work/out/converted-covox.wav" 0.6 0.8
  expect_picture "$work/out/picture.png"
  check "the original's copy is the sample" cmp "$work/out/run/original/TUNE.COM" "$root/samples/TUNE.COM"
  ;;
endless)
  mkdir -p "$work/game/DATA"
  nasm -f bin -o "$work/game/GAME.COM" "$here/endless.asm" || { fail "nasm endless.asm"; finish; }
  echo "level 1" >"$work/game/DATA/LEVEL.DAT"
  check "listen.sh plays a program for 2 seconds and ends with exit status 0" \
    listen_in_work out game/GAME.COM --seconds 2
  cat "$work/output"
  check "it says 'for 2 seconds'" grep -q "^Playing your program in DOSBox for 2 seconds each:$" "$work/output"
  check "the note cut off by the end is left out" grep -q "^(left out: a note still sounding " "$work/output"
  check "the notes match" grep -Eq "^[0-9]+ notes in each, every converted note within 1% " "$work/output"
  # The capture file grows in steps of 16384 frames (0.37 s).
  expect_wave "$work/out/original-speaker.wav" 2 2.5
  expect_wave "$work/out/converted-covox.wav" 2 2.5
  expect_picture "$work/out/picture.png"
  for side in original converted; do
    check "the program's folder is copied for the $side" cmp "$work/game/DATA/LEVEL.DAT" "$work/out/run/$side/DATA/LEVEL.DAT"
  done
  check "the original's copy is the program" cmp "$work/game/GAME.COM" "$work/out/run/original/GAME.COM"
  differ() { ! cmp -s "$1" "$2"; }
  check "the converted copy is converted" differ "$work/game/GAME.COM" "$work/out/run/converted/GAME.COM"
  ;;
errors)
  mkdir -p "$work/game"
  touch "$work/game/LONGNAMED.EXE" "$work/game/GAME.TXT" "$work/game/GAME.EXE"
  says() {  # status message arguments...
    local status=$1 message=$2 got
    shift 2
    listen_in_work out "$@"
    got=$?
    [ "$got" = "$status" ] && [ "$(cat "$work/output")" = "$message" ] && return 0
    echo "exit status $got; said: $(cat "$work/output")"
    return 1
  }
  # arguments | exit status | message
  while IFS='|' read -r args status message; do
    read -r -a words <<<"$args"
    check "$args: exit status $status, '$message'" says "$status" "$message" "${words[@]}"
  done <<EOF
--seconds 5|1|--seconds is for your own program: the sample ends by itself
game/NONE.EXE|1|game/NONE.EXE: no such file
game/LONGNAMED.EXE|1|game/LONGNAMED.EXE: DOS runs a .COM or .EXE with a name of at most 8 characters, a dot and the extension
game/GAME.TXT|1|game/GAME.TXT: DOS runs a .COM or .EXE with a name of at most 8 characters, a dot and the extension
game/GAME.EXE --seconds 0|1|--seconds needs a whole number of seconds, 1 or more
game/GAME.EXE --seconds|1|--seconds needs a whole number of seconds, 1 or more
game/GAME.EXE game/GAME.EXE|2|usage: scripts/listen.sh RELSO RELSO_SCAN OUT [PROGRAM] [--seconds N]
--fast|2|usage: scripts/listen.sh RELSO RELSO_SCAN OUT [PROGRAM] [--seconds N]
EOF
  check "no run with bad arguments made out/" test ! -e "$work/out"
  ;;
*)
  echo "usage: listen_e2e.sh sample|endless|errors RELSO RELSO_SCAN SOURCE_ROOT WORK_PARENT"; exit 2 ;;
esac
finish
