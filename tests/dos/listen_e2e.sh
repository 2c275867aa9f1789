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
set -uo pipefail

case_name=$1 relso=$2 scan=$3 root=$4 parent=$5
python=/usr/bin/python3
listen=$root/scripts/listen.sh
# shellcheck source=case.sh
source "$root/tests/dos/case.sh"

missing=""
for tool in nasm dosbox timeout gcc; do
  command -v "$tool" >/dev/null || missing+=" $tool"
done
[ -f /usr/include/SDL/SDL.h ] || missing+=" libsdl1.2-dev"
"$python" -c 'import numpy' 2>/dev/null || missing+=" python3-numpy"
"$python" -c 'import matplotlib' 2>/dev/null || missing+=" python3-matplotlib"
[ "$case_name" = errors ] || give_up_on_missing "$missing"

new_work "listen-$case_name"
# The output with every measured figure as #, so that the text is compared
# whole while the figures are checked by the exit status.
masked() { sed -E 's/[+-]?[0-9]+(\.[0-9]+)?/#/g'; }
expect_output() {  # got-file expected-text
  printf '%s\n' "$2" >"$work/expected"
  masked <"$1" >"$work/got.masked"
  diff -u "$work/expected" "$work/got.masked" >"$work/diff" || { fail "the output differs:"; cat "$work/diff"; }
}
# A capture: 16-bit stereo at 44100 Hz, from SHORTEST to LONGEST seconds.
expect_wave() {  # file shortest longest
  "$python" - "$1" "$2" "$3" <<'EOF' || fail "$1 is not the capture expected"
import sys, wave
with wave.open(sys.argv[1]) as w:
    seconds = w.getnframes() / w.getframerate()
    print(f"{sys.argv[1].rsplit('/', 1)[-1]}: {w.getnchannels()} channels, {w.getframerate()} Hz, {seconds:.2f} s")
    ok = (w.getnchannels(), w.getsampwidth(), w.getframerate()) == (2, 2, 44100)
    sys.exit(0 if ok and float(sys.argv[2]) <= seconds <= float(sys.argv[3]) else 1)
EOF
}
expect_picture() {  # file
  [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "$1 is not a PNG"
}
with=""
[ -z "$scan" ] || with=" and relso-scan's MAK file"

case $case_name in
sample)
  (cd "$work" && bash "$listen" "$relso" "$scan" out >"$work/output" 2>&1) || fail "exit status $?, expected 0"
  expect_output "$work/output" "Converted TUNE.COM with relso$with: # bytes changed.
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
  grep -q "^Converted TUNE.COM .*: 12 bytes changed.$" "$work/output" || fail "not 12 bytes changed"
  expect_wave "$work/out/original-speaker.wav" 0.6 0.8
  expect_wave "$work/out/converted-covox.wav" 0.6 0.8
  expect_picture "$work/out/picture.png"
  cmp -s "$work/out/run/original/TUNE.COM" "$root/samples/TUNE.COM" || fail "the original's copy was changed"
  ;;
endless)
  mkdir -p "$work/game/DATA"
  nasm -f bin -o "$work/game/GAME.COM" "$root/tests/dos/endless.asm" || { fail "nasm endless.asm"; finish; }
  echo "level 1" >"$work/game/DATA/LEVEL.DAT"
  (cd "$work" && bash "$listen" "$relso" "$scan" out game/GAME.COM --seconds 2 >"$work/output" 2>&1) \
    || fail "exit status $?, expected 0"
  cat "$work/output"
  grep -q "^Playing your program in DOSBox for 2 seconds each:$" "$work/output" || fail "no 'for 2 seconds'"
  grep -q "^(left out: a note still sounding " "$work/output" || fail "the cut note was not left out"
  grep -Eq "^[0-9]+ notes in each, every converted note within 1% " "$work/output" || fail "the notes do not match"
  # The capture file grows in steps of 16384 frames (0.37 s).
  expect_wave "$work/out/original-speaker.wav" 2 2.5
  expect_wave "$work/out/converted-covox.wav" 2 2.5
  expect_picture "$work/out/picture.png"
  for side in original converted; do
    cmp -s "$work/game/DATA/LEVEL.DAT" "$work/out/run/$side/DATA/LEVEL.DAT" || fail "the folder was not copied for the $side"
  done
  cmp -s "$work/game/GAME.COM" "$work/out/run/original/GAME.COM" || fail "the original's copy was changed"
  ! cmp -s "$work/game/GAME.COM" "$work/out/run/converted/GAME.COM" || fail "the converted copy was not converted"
  ;;
errors)
  mkdir -p "$work/game"
  touch "$work/game/LONGNAMED.EXE" "$work/game/GAME.TXT" "$work/game/GAME.EXE"
  # arguments | exit status | message
  while IFS='|' read -r args status message; do
    read -r -a words <<<"$args"
    (cd "$work" && bash "$listen" "$relso" "$scan" out "${words[@]}" >"$work/output" 2>&1)
    got=$?
    [ "$got" = "$status" ] || fail "$args: exit status $got, expected $status"
    [ "$(cat "$work/output")" = "$message" ] || fail "$args: said '$(cat "$work/output")', expected '$message'"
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
  [ ! -e "$work/out" ] || fail "a run with bad arguments made out/"
  ;;
*)
  echo "usage: listen_e2e.sh sample|endless|errors RELSO RELSO_SCAN SOURCE_ROOT WORK_PARENT"; exit 2 ;;
esac
finish
