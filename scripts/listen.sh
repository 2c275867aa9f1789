#!/usr/bin/env bash
# Lets you hear and see a conversion: plays a DOS program in headless DOSBox
# as it is, through the PC speaker, and converted, through VUNTA.COM and the
# Covox, captures both, and measures their notes.
# Usage: scripts/listen.sh RELSO RELSO_SCAN OUT [PROGRAM] [--seconds N]
#   RELSO, RELSO_SCAN  the programs; RELSO_SCAN may be "" (then every
#                      occurrence is converted, without a MAK file).
#   OUT                where the results go: original-speaker.wav,
#                      converted-covox.wav and picture.png; run/ holds
#                      the copies DOSBox ran and its scratch files.
#   PROGRAM            a .COM or .EXE with a DOS (8.3) name; its folder is
#                      copied, since a game needs its files. Without one, the
#                      sample tune, which ends by itself.
#   --seconds N        how long each capture of PROGRAM runs (default 10) in
#                      the emulated machine's time: a game does not end by
#                      itself.
# Needs what tools/capture/capture.sh needs, and python3-numpy and
# python3-matplotlib (Debian's python3). Exits 1 when a step fails or the
# converted notes do not match the original's.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
python=/usr/bin/python3   # Debian's, which python3-numpy and python3-matplotlib serve
usage() { echo "usage: scripts/listen.sh RELSO RELSO_SCAN OUT [PROGRAM] [--seconds N]" >&2; exit 2; }
die() { echo "$*" >&2; exit 1; }

[ $# -ge 3 ] || usage
relso=$1 scan=$2 out=$3
shift 3
program="" seconds=""
while [ $# -gt 0 ]; do
  case $1 in
    --seconds)
      [[ ${2:-} =~ ^[0-9]+$ && $2 -gt 0 ]] || die "--seconds needs a whole number of seconds, 1 or more"
      seconds=$2; shift 2 ;;
    -*) usage ;;
    *) [ -z "$program" ] || usage; program=$1; shift ;;
  esac
done

if [ -z "$program" ]; then
  [ -z "$seconds" ] || die "--seconds is for your own program: the sample ends by itself"
  program=$root/samples/TUNE.COM
  from=$root/samples what="the sample tune"
else
  [ -f "$program" ] || die "$program: no such file"
  dos_name='^[A-Za-z0-9_~!#%&@^{}()-]{1,8}\.(com|exe)$'
  shopt -s nocasematch
  [[ $(basename "$program") =~ $dos_name ]] \
    || die "$program: DOS runs a .COM or .EXE with a name of at most 8 characters, a dot and the extension"
  shopt -u nocasematch
  from=$(cd "$(dirname "$program")" && pwd) what="your program"
  # The folder is copied twice: say so rather than copy a whole home folder.
  size=$(du -sm "$from" | cut -f1)
  [ "$size" -le 200 ] || die "$from holds $size MB, all of which would be copied twice: put the program in a folder of its own"
  seconds=${seconds:-10}
fi
name=$(basename "$program")
mkdir -p "$out" || die "$out cannot be made"
out=$(cd "$out" && pwd)
run=$out/run
rm -rf "$run" "$out/original-speaker.wav" "$out/converted-covox.wav" "$out/picture.png"
mkdir -p "$run/original" "$run/converted"
if [ "$from" = "$root/samples" ]; then
  cp "$program" "$run/original/" && cp "$program" "$run/converted/"
else
  cp -R "$from/." "$run/original/" && cp -R "$from/." "$run/converted/"
fi || die "copying $from failed"

# The converted copy: relso-scan's MAK file picks the real instructions.
mak=() with=""
if [ -n "$scan" ]; then
  "$scan" "$run/original/$name" --mak "$run/LISTEN.MAK" >"$run/relso-scan.out" 2>&1 \
    || { cat "$run/relso-scan.out"; die "relso-scan failed on $name"; }
  mak=("$run/LISTEN.MAK") with=" and relso-scan's MAK file"
fi
rm -f "$run/converted/$name"
(cd "$run" && "$relso" "original/$name" "converted/$name" "${mak[@]}") >"$run/relso.out" 2>&1 \
  || { tr -d '\r' <"$run/relso.out"; die "relso failed on $name"; }
changed=$(tr -d '\r' <"$run/relso.out" | sed -n 's/^Total changed bytes: *//p')
echo "Converted $name with relso$with: ${changed:-0} bytes changed."
cp "$root/dos/VUNTA.COM" "$run/converted/"
# DOSBox starts the first sound of its speaker late: the sample plays once
# before the original is captured.
cp "$root/samples/TUNE.COM" "$run/original/WARMUP.COM"

limit=()
[ -z "$seconds" ] || limit=(--seconds "$seconds")
echo "Playing $what in DOSBox${seconds:+ for $seconds seconds each}:"
echo "  the original through the PC speaker..."
# A game that finds a Covox might play on it: the original gets none.
bash "$root/tools/capture/capture.sh" --set speaker.disney=false "${limit[@]}" \
  "$run/original" "$run/dosbox-original" <<EOF || die "the original's run in DOSBox failed"
@fast
WARMUP.COM > NUL
@record original-speaker
$name
@stop
EOF
echo "  the converted copy through VUNTA.COM and the Covox..."
bash "$root/tools/capture/capture.sh" "${limit[@]}" "$run/converted" "$run/dosbox-converted" <<EOF || die "the converted copy's run in DOSBox failed"
@fast
VUNTA.COM > VUNTA.TXT
@record converted-covox
$name
@stop
EOF
loaded=$(tr -d '\r' <"$run/converted/VUNTA.TXT" 2>/dev/null)
[[ $loaded == "VUNTA Covox driver loaded"* ]] || die "VUNTA.COM did not load: ${loaded:-no message}"
mv "$run/dosbox-original/original-speaker.wav" "$run/dosbox-converted/converted-covox.wav" "$out/"

"$python" "$root/scripts/picture.py" "$out/original-speaker.wav" "$out/converted-covox.wav" \
  "$out/picture.png" || die "the picture could not be drawn"
echo
echo "Written to ${out#"$PWD/"}:"
echo "  original-speaker.wav  the original on the PC speaker"
echo "  converted-covox.wav   the converted copy on the Covox"
echo "  picture.png           both as frequency over time, the original above"
echo
echo "The notes measured in each (pitch in Hz, length in ms):"
"$python" "$root/tools/capture/sound.py" compare "$out/original-speaker.wav" "$out/converted-covox.wav" \
  ${seconds:+--cut}
status=$?
echo
shown=${out#"$PWD/"}
echo "To listen: play the two wave files, for example with  aplay $shown/original-speaker.wav $shown/converted-covox.wav"
exit $status
