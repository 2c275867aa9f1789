#!/usr/bin/env bash
# scripts/listen.sh, the part of ./run.sh --listen after the build:
#   sample:  the sample tune as it is on the PC speaker and converted on the
#            Covox; the whole output (the measured figures masked), the two
#            wave files and the picture.
#   endless: a program that never ends, copied with its folder, captured for
#            2 seconds (of emulated time) each way; a note cut off by the end
#            is left out. The clone, the program's folder and the output
#            folder have spaces in their paths, the program is named as the
#            driver, and its folder holds a MARK.COM of its own.
#   links:   a program (named @GAME.COM), its save file and a level folder
#            that are links to someone else's files: the program writes
#            both, into copies.
#   signals: SIGTERM to listen.sh, and SIGINT to its process group (Ctrl-C),
#            while DOSBox plays: the run ends within seconds, leaving no
#            process and no scratch folder.
#   errors:  what it says, and that it runs nothing, on bad arguments, on
#            names and folders DOSBox cannot run or copy, and while another
#            run holds the output folder; ./run.sh --listen's usage.
# Usage: listen_e2e.sh sample|endless|links|signals|errors RELSO RELSO_SCAN SOURCE_ROOT WORK_PARENT
# RELSO_SCAN may be "" (relso-scan not built). Exits 77 (skipped) when a tool
# is missing, unless RELSO_DOS_REQUIRED is set.
# shellcheck disable=SC2317  # the functions that check() runs
set -uo pipefail

case_name=$1 relso=$2 scan=$3 root=$4 parent=$5
listen=$root/scripts/listen.sh
# shellcheck source=case.sh
source "$root/tests/dos/case.sh"
[ "$case_name" = errors ] || need capture numpy matplotlib flock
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
  # A clone whose path holds a space, as a link to this one.
  ln -s "$root" "$work/the clone"
  listen="$work/the clone/scripts/listen.sh"
  game="$work/my games"
  mkdir -p "$game/DATA"
  nasm -f bin -o "$game/VUNTA.COM" "$here/endless.asm" || { fail "nasm endless.asm"; finish; }
  printf '\xcd\x20' >"$game/MARK.COM"   # INT 20h: ends at once
  echo "level 1" >"$game/DATA/LEVEL.DAT"
  check "listen.sh plays a program for 2 seconds and ends with exit status 0" \
    listen_in_work "out dir" "my games/VUNTA.COM" --seconds 2
  cat "$work/output"
  check "it says 'for 2 seconds'" grep -q "^Playing your program in DOSBox for 2 seconds each:$" "$work/output"
  check "the note cut off by the end is left out" grep -q "^(left out: a note still sounding " "$work/output"
  check "the notes match" grep -Eq "^[0-9]+ notes in each, every converted note within 1% " "$work/output"
  # The capture file grows in steps of 16384 frames (0.37 s).
  expect_wave "$work/out dir/original-speaker.wav" 2 2.5
  expect_wave "$work/out dir/converted-covox.wav" 2 2.5
  expect_picture "$work/out dir/picture.png"
  for side in original converted; do
    check "the program's folder is copied for the $side" cmp "$game/DATA/LEVEL.DAT" "$work/out dir/run/$side/DATA/LEVEL.DAT"
    check "the program's own MARK.COM is left as it was for the $side" cmp "$game/MARK.COM" "$work/out dir/run/$side/MARK.COM"
  done
  check "the original's copy is the program" cmp "$game/VUNTA.COM" "$work/out dir/run/original/VUNTA.COM"
  differ() { ! cmp -s "$1" "$2"; }
  check "the converted copy is converted" differ "$game/VUNTA.COM" "$work/out dir/run/converted/VUNTA.COM"
  ;;
links)
  # Someone else's files, and a folder whose every entry is a link to them.
  mkdir -p "$work/theirs/levels" "$work/game"
  nasm -f bin -o "$work/theirs/PROGRAM.BIN" "$here/saves.asm" || { fail "nasm saves.asm"; finish; }
  echo "their save" >"$work/theirs/save.txt"
  echo "their level" >"$work/theirs/levels/LEVEL.DAT"
  cp -R "$work/theirs" "$work/before"
  # Its name starts as a line the capture steers by would: DOS runs it all the same.
  ln -s "$work/theirs/PROGRAM.BIN" "$work/game/@GAME.COM"
  ln -s "$work/theirs/save.txt" "$work/game/SAVE.DAT"
  ln -s "$work/theirs/levels" "$work/game/DATA"
  check "listen.sh plays a program reached through links and ends with exit status 0" \
    listen_in_work out game/@GAME.COM
  cat "$work/output"
  check "the notes match" grep -Eq "^[0-9]+ notes in each, every converted note within 1% " "$work/output"
  check "the files the links point at are unchanged" diff -r "$work/before" "$work/theirs"
  check "the links are as they were" test "$(readlink "$work/game/SAVE.DAT")" = "$work/theirs/save.txt"
  for side in original converted; do
    check "the $side's copy got the save file as a file of its own" test ! -L "$work/out/run/$side/SAVE.DAT"
    check "the $side wrote its copy of the save file" \
      cmp "$work/out/run/$side/SAVE.DAT" <(printf 'written by the game\r\n')
    check "the $side wrote its copy of the level" \
      cmp "$work/out/run/$side/DATA/LEVEL.DAT" <(printf 'written by the game\r\n')
  done
  ;;
signals)
  mkdir -p "$work/game"
  nasm -f bin -o "$work/game/GAME.COM" "$here/endless.asm" || { fail "nasm endless.asm"; finish; }
  # Job control: each run in a process group of its own, which gets SIGINT as
  # a terminal's Ctrl-C sends it.
  set -m
  stopped_by() {  # signal target status: runs listen.sh for 60 s and stops it while DOSBox plays
    local pid status waited=0 out=$work/out-$1 left
    (cd "$work" && exec bash "$listen" "$relso" "$scan" "$out" game/GAME.COM --seconds 60 >"$work/output-$1" 2>&1) &
    pid=$!
    until [ -e "$out/run/dosbox-original/dosbox.out" ]; do
      sleep 0.2; waited=$((waited + 1))
      [ "$waited" -lt 150 ] || { echo "DOSBox did not start"; kill -KILL -- "-$pid"; return 1; }
    done
    sleep 1
    if [ "$2" = group ]; then kill "-$1" -- "-$pid"; else kill "-$1" "$pid"; fi
    waited=0
    while kill -0 "$pid" 2>/dev/null; do
      sleep 0.2; waited=$((waited + 1))
      [ "$waited" -lt 50 ] || { echo "still running 10 s after SIG$1"; kill -KILL -- "-$pid"; break; }
    done
    wait "$pid"
    status=$?
    cat "$work/output-$1"
    left=$(pgrep -f -- "$out/")
    if [ -n "$left" ]; then
      echo "left running:"; ps -o pid,pgid,args -p "${left//$'\n'/,}"
      mapfile -t left <<<"$left"
      kill -KILL "${left[@]}"
      return 1
    fi
    [ "$status" = "$3" ] || { echo "exit status $status, expected $3"; return 1; }
    [ ! -e "$out/run" ] || { echo "left $out/run"; return 1; }
    grep -qx "Interrupted: nothing kept in .*out-$1\." "$work/output-$1"
  }
  check "SIGTERM to listen.sh ends the run, DOSBox included, within 10 s, and leaves nothing" stopped_by TERM script 143
  check "SIGINT to its process group (Ctrl-C) ends the run, DOSBox included, within 10 s, and leaves nothing" stopped_by INT group 130
  set +m
  ;;
errors)
  mkdir -p "$work/game/DIR.COM" "$work/odd" "$work/loop" "$work/big" "$work/nested/out"
  touch "$work/game/LONGNAMED.EXE" "$work/game/GAME.TXT" "$work/game/GAME.EXE" \
    "$work/game/CON.COM" "$work/game/nul.exe" "$work/game/Com1.com" "$work/game/%PATH%.COM" \
    "$work/odd/GAME.EXE" "$work/loop/GAME.EXE" "$work/big/GAME.EXE" "$work/nested/GAME.EXE"
  ln -s NOWHERE.COM "$work/game/LOST.COM"
  mkfifo "$work/game/PIPE.COM" "$work/odd/PIPE"
  ln -s . "$work/loop/AGAIN"
  ln -s AGAIN/AGAIN "$work/loop/ROUND"
  truncate -s 300M "$work/theirs.big"
  ln -s ../theirs.big "$work/big/DATA.BIG"
  says() {  # status message listen.sh's arguments after RELSO RELSO_SCAN...
    local status=$1 message=$2 got
    shift 2
    listen_in_work "$@"
    got=$?
    [ "$got" = "$status" ] && [ "$(cat "$work/output")" = "$message" ] && return 0
    echo "exit status $got; said: $(cat "$work/output")"
    return 1
  }
  dos_name="DOS runs a .COM or .EXE with a name of at most 8 characters (letters, digits and _~!#&@^{}()-), a dot and the extension"
  usage="usage: ./run.sh --listen [PROGRAM] [--seconds N]"
  # OUT and the arguments after it | exit status | message
  while IFS='|' read -r args status message; do
    read -r -a words <<<"$args"
    check "$args: exit status $status, '$message'" says "$status" "$message" "${words[@]}"
  done <<EOF
out --seconds 5|1|--seconds is for your own program: the sample ends by itself
out game/NONE.EXE|1|game/NONE.EXE: no such file
out game/LONGNAMED.EXE|1|game/LONGNAMED.EXE: $dos_name
out game/GAME.TXT|1|game/GAME.TXT: $dos_name
out game/%PATH%.COM|1|game/%PATH%.COM: $dos_name
out game/CON.COM|1|game/CON.COM: CON is the name of a DOS device, which DOS opens in its place: rename the program
out game/nul.exe|1|game/nul.exe: nul is the name of a DOS device, which DOS opens in its place: rename the program
out game/Com1.com|1|game/Com1.com: Com1 is the name of a DOS device, which DOS opens in its place: rename the program
out game/DIR.COM|1|game/DIR.COM: a folder; give the program in it, for example game/DIR.COM/GAME.EXE
out game/LOST.COM|1|game/LOST.COM: not a file (a device, a pipe or a link to nothing)
out game/PIPE.COM|1|game/PIPE.COM: not a file (a device, a pipe or a link to nothing)
out odd/GAME.EXE|1|$work/odd/PIPE: not a file or a folder (a device, a pipe, a socket or a link to nothing); put the program in a folder of its own
out big/GAME.EXE|1|$work/big holds 300 MB, all of which would be copied twice: put the program in a folder of its own
nested/out nested/GAME.EXE|1|nested/out is inside $work/nested, which is copied: give the program a folder of its own
out game/GAME.EXE --seconds 0|1|--seconds needs a whole number of seconds from 1 to 600
out game/GAME.EXE --seconds 601|1|--seconds needs a whole number of seconds from 1 to 600
out game/GAME.EXE --seconds 010|1|--seconds needs a whole number of seconds from 1 to 600
out game/GAME.EXE --seconds 99999999999999999999|1|--seconds needs a whole number of seconds from 1 to 600
out game/GAME.EXE --seconds 9223372036854775807|1|--seconds needs a whole number of seconds from 1 to 600
out game/GAME.EXE --seconds|1|--seconds needs a whole number of seconds from 1 to 600
out game/GAME.EXE game/GAME.EXE|2|$usage
out --fast|2|$usage
EOF
  check "a folder with links in a loop is refused" \
    grep -q "^$work/loop cannot be copied: .*loop" <(listen_in_work out loop/GAME.EXE; cat "$work/output")
  check "no run with bad arguments made out/" test ! -e "$work/out"
  # Another run holds the output folder: this one says so and touches nothing.
  mkdir -p "$work/held"
  touch "$work/held/original-speaker.wav"
  exec 9>"$work/held/listen.lock"
  flock -n 9
  check "a second run on one output folder is refused" \
    says 1 "held is in use by another listening run: wait for it to end" held
  exec 9>&-
  check "and the first run's files are left alone" test -e "$work/held/original-speaker.wav"
  # ./run.sh --listen checks its arguments before it installs or builds anything.
  run_says() {  # status message arguments...
    local status=$1 message=$2 got
    shift 2
    (cd "$work" && bash "$root/run.sh" --listen "$@" >"$work/output" 2>&1)
    got=$?
    [ "$got" = "$status" ] && [ "$(cat "$work/output")" = "$message" ] && return 0
    echo "exit status $got; said: $(cat "$work/output")"
    return 1
  }
  check "./run.sh --listen --bogus gives ./run.sh's usage" run_says 2 "$usage" --bogus
  check "./run.sh --listen on a device name says so before the build" \
    run_says 1 "game/CON.COM: CON is the name of a DOS device, which DOS opens in its place: rename the program" game/CON.COM
  # While another ./run.sh holds the clone's build folder, a second one waits
  # for it before it installs or builds anything.
  mkdir -p "$root/build"
  exec 9>"$root/build/run.lock"
  flock -n 9
  waits() {
    (cd "$work" && timeout 3 bash "$root/run.sh" >"$work/output" 2>&1)
    [ $? = 124 ] && [ "$(cat "$work/output")" = "Another ./run.sh is using build/: waiting for it to end..." ] && return 0
    cat "$work/output"
    return 1
  }
  check "a second ./run.sh waits for the first" waits
  exec 9>&-
  ;;
*)
  echo "usage: listen_e2e.sh sample|endless|links|signals|errors RELSO RELSO_SCAN SOURCE_ROOT WORK_PARENT"; exit 2 ;;
esac
finish
