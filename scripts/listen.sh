#!/usr/bin/env bash
# Lets you hear and see a conversion: plays a DOS program in headless DOSBox
# as it is, through the PC speaker, and converted, through VUNTA.COM and the
# Covox, captures both, and measures their notes.
# Usage: scripts/listen.sh RELSO RELSO_SCAN OUT [PROGRAM] [--seconds N]
#        scripts/listen.sh --check [PROGRAM] [--seconds N]
#   RELSO, RELSO_SCAN  the programs; RELSO_SCAN may be "" (then every
#                      occurrence is converted, without a MAK file).
#   OUT                where the results go: original-speaker.wav,
#                      converted-covox.wav and picture.png; run/ holds
#                      the copies DOSBox ran and its scratch files. One run
#                      at a time uses it (OUT/listen.lock).
#   PROGRAM            a .COM or .EXE with a DOS (8.3) name; its folder is
#                      copied with every link replaced by what it points at,
#                      since a game needs its files: DOSBox runs the copies
#                      only. Without one, the sample tune, which ends by
#                      itself.
#   --seconds N        how long each capture of PROGRAM runs (default 10,
#                      at most 600) in the emulated machine's time: a game
#                      does not end by itself.
#   --check            checks the arguments only (./run.sh does so before it
#                      builds).
# Needs what tools/capture/capture.sh needs, and python3-numpy and
# python3-matplotlib (Debian's python3). Exits 1 when a step fails, or when
# the converted notes do not match the original's or no note could be
# compared; 2 on bad arguments; 130 or 143 after SIGINT or SIGTERM, which
# stop DOSBox and remove run/.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
python=/usr/bin/python3   # Debian's, which python3-numpy and python3-matplotlib serve
usage() { echo "usage: ./run.sh --listen [PROGRAM] [--seconds N]" >&2; exit 2; }
die() { echo "$*" >&2; exit 1; }

check_only=""
if [ "${1:-}" = --check ]; then
  check_only=1
  shift
else
  [ $# -ge 3 ] || { echo "usage: scripts/listen.sh RELSO RELSO_SCAN OUT [PROGRAM] [--seconds N]" >&2; exit 2; }
  relso=$1 scan=$2 out=$3
  shift 3
fi
program="" seconds=""
while [ $# -gt 0 ]; do
  case $1 in
    --seconds)
      if ! [[ ${2:-} =~ ^[1-9][0-9]{0,2}$ ]] || [ "$2" -gt 600 ]; then
        die "--seconds needs a whole number of seconds from 1 to 600"
      fi
      seconds=$2; shift 2 ;;
    -*) usage ;;
    *) [ -z "$program" ] || usage; program=$1; shift ;;
  esac
done

# The program and its folder: what DOSBox can run, and what can be copied.
check_program() {
  local name dos_name='^[A-Za-z0-9_~!#&@^{}()-]{1,8}\.(com|exe)$' strange
  [ -e "$program" ] || [ -L "$program" ] || die "$program: no such file"
  [ ! -d "$program" ] || die "$program: a folder; give the program in it, for example $program/GAME.EXE"
  [ -f "$program" ] || die "$program: not a file (a device, a pipe or a link to nothing)"
  name=$(basename "$program")
  shopt -s nocasematch
  [[ $name =~ $dos_name ]] \
    || die "$program: DOS runs a .COM or .EXE with a name of at most 8 characters (letters, digits and _~!#&@^{}()-), a dot and the extension"
  case ${name%.*} in
    CON | PRN | AUX | NUL | COM[1-9] | LPT[1-9] | EMMXXXX0)
      die "$program: ${name%.*} is the name of a DOS device, which DOS opens in its place: rename the program" ;;
  esac
  shopt -u nocasematch
  from=$(cd "$(dirname "$program")" && pwd -P)
  # Links are followed: each must lead to a file or a folder inside the
  # copy's size limit, and none in a loop.
  strange=$(find -L "$from" ! -type f ! -type d -print -quit 2>&1) \
    || die "$from cannot be copied: $strange"
  [ -z "$strange" ] || die "$strange: not a file or a folder (a device, a pipe, a socket or a link to nothing); put the program in a folder of its own"
  # The folder is copied twice: say so rather than copy a whole home folder.
  size=$(( $(du -sLb "$from" | cut -f1) / 1048576 ))
  [ "$size" -le 200 ] || die "$from holds $size MB, all of which would be copied twice: put the program in a folder of its own"
}
if [ -z "$program" ]; then
  [ -z "$seconds" ] || die "--seconds is for your own program: the sample ends by itself"
else
  check_program
fi
[ -z "$check_only" ] || exit 0

if [ -z "$program" ]; then
  program=$root/samples/TUNE.COM from="" what="the sample tune"
else
  what="your program" seconds=${seconds:-10}
fi
name=$(basename "$program")
mkdir -p "$out" || die "$out cannot be made"
out=$(cd "$out" && pwd -P)
shown=${out#"$PWD/"}
if [ -n "$from" ] && [[ $out/ == "$from"/* ]]; then
  die "$shown is inside $from, which is copied: give the program a folder of its own"
fi
exec 9>"$out/listen.lock" || die "$shown cannot be written"
flock -n 9 || die "$shown is in use by another listening run: wait for it to end"
run=$out/run
results=("$out/original-speaker.wav" "$out/converted-covox.wav" "$out/picture.png")
rm -rf "$run" "${results[@]}"

# Each step runs in the background, so that a signal is taken at once: it
# stops the step (and DOSBox with it), and the scratch folder goes.
child=""
# shellcheck disable=SC2317  # run by the traps
interrupted() {  # exit status
  trap '' INT TERM
  if [ -n "$child" ]; then kill -TERM "$child" 2>/dev/null; wait "$child"; fi
  rm -rf "$run" "${results[@]}"
  echo "Interrupted: nothing kept in $shown." >&2
  exit "$1"
}
trap 'interrupted 130' INT
trap 'interrupted 143' TERM
step() {
  local status
  "$@" <&0 &
  child=$!
  wait "$child"
  status=$?
  child=""
  return $status
}

mkdir -p "$run/original" "$run/converted"
if [ -z "$from" ]; then
  cp "$program" "$run/original/" && cp "$program" "$run/converted/"
else
  cp -RL "$from/." "$run/original/" && cp -RL "$from/." "$run/converted/"
fi || die "copying $from failed"

# The converted copy: relso-scan's MAK file picks the real instructions.
mak=() with=""
if [ -n "$scan" ]; then
  step "$scan" "$run/original/$name" --mak "$run/LISTEN.MAK" >"$run/relso-scan.out" 2>&1 \
    || { cat "$run/relso-scan.out"; die "relso-scan failed on $name"; }
  mak=("$run/LISTEN.MAK") with=" and relso-scan's MAK file"
fi
rm -f "$run/converted/$name"
(cd "$run" && "$relso" "original/$name" "converted/$name" "${mak[@]}") >"$run/relso.out" 2>&1 \
  || { tr -d '\r' <"$run/relso.out"; die "relso failed on $name"; }
changed=$(tr -d '\r' <"$run/relso.out" | sed -n 's/^Total changed bytes: *//p')
echo "Converted $name with relso$with: ${changed:-0} bytes changed."

# The program runs by its path on C:, so that DOS takes no internal command
# for it; the driver and the warm-up run from the kit's drive Y:, so that no
# name of the program's folder is taken. DOSBox starts the first sound of
# its speaker late: the sample plays once before the original is captured.
capture=(bash "$root/tools/capture/capture.sh")
[ -z "$seconds" ] || capture+=(--seconds "$seconds")
echo "Playing $what in DOSBox${seconds:+ for $seconds seconds each}:"
echo "  the original through the PC speaker..."
# A game that finds a Covox might play on it: the original gets none.
step "${capture[@]}" --set speaker.disney=false --tool "$root/samples/TUNE.COM" \
  "$run/original" "$run/dosbox-original" <<EOF || die "the original's run in DOSBox failed"
@fast
Y:\\TUNE.COM > NUL
@record original-speaker
C:\\$name
@stop
EOF
echo "  the converted copy through VUNTA.COM and the Covox..."
step "${capture[@]}" --tool "$root/dos/VUNTA.COM" \
  "$run/converted" "$run/dosbox-converted" <<EOF || die "the converted copy's run in DOSBox failed"
@fast
Y:\\VUNTA.COM > Y:\\VUNTA.TXT
@record converted-covox
C:\\$name
@stop
EOF
loaded=$(tr -d '\r' <"$run/dosbox-converted/kit/VUNTA.TXT" 2>/dev/null)
[[ $loaded == "VUNTA Covox driver loaded"* ]] || die "VUNTA.COM did not load: ${loaded:-no message}"
mv "$run/dosbox-original/original-speaker.wav" "$run/dosbox-converted/converted-covox.wav" "$out/"

step "$python" "$root/scripts/picture.py" "${results[@]}" || die "the picture could not be drawn"
echo
echo "Written to $shown:"
echo "  original-speaker.wav  the original on the PC speaker"
echo "  converted-covox.wav   the converted copy on the Covox"
echo "  picture.png           both as frequency over time, the original above"
echo
echo "The notes measured in each (pitch in Hz, length in ms):"
step "$python" "$root/tools/capture/sound.py" compare "${results[@]:0:2}" ${seconds:+--cut "$seconds"}
status=$?
echo
echo "To listen: play the two wave files, for example with  aplay $shown/original-speaker.wav $shown/converted-covox.wav"
exit $status
