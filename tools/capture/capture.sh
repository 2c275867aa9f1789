#!/usr/bin/env bash
# capture.sh: runs DOS commands in headless DOSBox 0.74 and captures what they
# play as wave files. The sound tests and `./run.sh --listen` both run DOSBox
# through it.
#
# Usage: capture.sh [--set SECTION.KEY=VALUE]... [--tool FILE]... [--seconds N] DIR WORK < COMMANDS
#   DIR        mounted as C: and made the current drive: the programs to run
#              (and the driver to load) are put there by the caller, and what
#              they write stays there.
#   WORK       a scratch directory: the configuration, DOSBox's own output
#              (dosbox.out), the captures, and kit/, mounted as drive Y: and
#              the kit's own: the capture's helper program and its signal
#              files are there, so no name in DIR is ever taken or replaced.
#   COMMANDS   the DOS command lines, one a line, on standard input; among
#              them these lines steer the capture:
#                @record NAME  starts capturing to WORK/NAME.wav
#                @stop         ends the capture
#                @fast         fast forward from here on (the wall time only)
#              @record and @stop each wait for the next BIOS clock tick, so
#              the program after them starts on a tick in every run.
#   --set      a configuration setting over the defaults below; "--set
#              speaker.disney=false" takes the Covox away, "--set
#              speaker.pcspeaker=false" the PC speaker.
#   --tool     a file copied to drive Y: (WORK/kit), for the command lines to
#              run as Y:\NAME; what they write there stays in WORK/kit.
#   --seconds  a capture ends once it holds N seconds (emulated time, give or
#              take 0.4; 1 to 600), and the run with it: for a program that
#              never ends by itself, such as a game. The lines after it run
#              only when the program ends before.
# Defaults: the normal core at a fixed 20000 cycles, no sound card output,
# the PC speaker and a Covox at 378h (disney=true); a run that has not ended
# after 120 seconds (3 N + 60 with --seconds) is stopped.
# Output: WORK/NAME.wav for each @record, 16-bit stereo at the mixer's rate
# (44100 Hz). Exits 1, saying why, when DOSBox fails or times out, or a
# capture is missing; 2 on bad arguments. SIGINT or SIGTERM stops DOSBox
# (which runs in a process group of its own) and exits 130 or 143. Needs
# dosbox, timeout, and for the @ lines nasm, gcc and the SDL 1.2 headers
# (libsdl1.2-dev).
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
usage() { echo "usage: capture.sh [--set SECTION.KEY=VALUE]... [--tool FILE]... [--seconds N] DIR WORK < COMMANDS" >&2; exit 2; }

settings=(sdl.output=surface sdl.usescancodes=false cpu.core=normal "cpu.cycles=fixed 20000"
          mixer.nosound=true speaker.pcspeaker=true speaker.disney=true)
seconds="" tools=()
while [ $# -gt 0 ]; do
  case $1 in
    --set)
      [[ ${2:-} =~ ^[a-z]+\.[a-z0-9_]+= ]] || usage
      key=${2%%=*} replaced=""
      for i in "${!settings[@]}"; do
        [ "${settings[i]%%=*}" = "$key" ] && settings[i]=$2 replaced=1
      done
      [ -n "$replaced" ] || settings+=("$2")
      shift 2 ;;
    --tool)
      [ -f "${2:-}" ] || usage
      tools+=("$2"); shift 2 ;;
    --seconds)
      if ! [[ ${2:-} =~ ^[1-9][0-9]{0,2}$ ]] || [ "$2" -gt 600 ]; then usage; fi
      seconds=$2; shift 2 ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -eq 2 ] || usage
dir=$1 work=$2
kit=$work/kit
rm -rf "$kit"
mkdir -p "$work/capture" "$work/home" "$kit"
rm -f "$work"/capture/*.wav
settings+=("dosbox.captures=$work/capture")
[ ${#tools[@]} -eq 0 ] || cp "${tools[@]}" "$kit/"

# The command lines; each @ line becomes a run of the kit's MARK.COM on a
# file that the capture library (recwave.so) takes as its signal.
names=() autoexec=() marks=""
while IFS= read -r line || [ -n "$line" ]; do
  line=${line%$'\r'}
  case $line in
    "@record "*)
      [[ ${line#@record } =~ ^[A-Za-z0-9_-]+$ ]] || { echo "capture.sh: not a capture name: $line" >&2; exit 2; }
      names+=("${line#@record }"); autoexec+=('Y:\MARK.COM Y:\REC.MRK'); marks=1 ;;
    @stop) autoexec+=('Y:\MARK.COM Y:\REC.MRK'); marks=1 ;;
    @fast) autoexec+=('Y:\MARK.COM Y:\FAST.MRK'); marks=1 ;;
    @*) echo "capture.sh: unknown line: $line" >&2; exit 2 ;;
    *) autoexec+=("$line") ;;
  esac
done

# The capture library goes where its path holds no space: the loader splits
# LD_PRELOAD at spaces, quoted or not.
preload="" library=""
stop() {  # exit status
  trap '' INT TERM
  if [ -n "${dosbox:-}" ]; then kill -TERM "$dosbox" 2>/dev/null; wait "$dosbox"; fi
  [ -z "$library" ] || rm -rf "$library"
  exit "$1"
}
trap 'stop 130' INT
trap 'stop 143' TERM
if [ -n "$marks" ]; then
  nasm -f bin -o "$kit/MARK.COM" "$here/mark.asm" || { echo "FAIL: nasm mark.asm"; stop 1; }
  library=$(mktemp -d /tmp/relso-capture.XXXXXX) || stop 1
  preload=$library/recwave.so
  gcc -Wall -Wextra -Werror -shared -fPIC -o "$preload" "$here/recwave.c" -ldl \
    || { echo "FAIL: gcc recwave.c"; stop 1; }
fi

{
  section=""
  while IFS= read -r setting; do
    key=${setting%%=*}
    if [ "${key%%.*}" != "$section" ]; then section=${key%%.*}; echo "[$section]"; fi
    echo "${key#*.}=${setting#*=}"
  done < <(printf '%s\n' "${settings[@]}" | sort -s -t. -k1,1)
  echo "[autoexec]"
  echo "mount c \"$dir\""
  echo "mount y \"$kit\""
  echo "c:"
  printf '%s\n' "${autoexec[@]}"
  echo "exit"
} >"$work/dosbox.conf"

# A converted program that finds no driver can hang the emulator: hence the
# timeout, which puts DOSBox in a process group of its own; a signal here is
# passed on to it (stop), and a DOSBox that ignores it is killed 2 s later.
limit=120 bytes=""
if [ -n "$seconds" ]; then
  limit=$((3 * seconds + 60))
  rate=44100
  for setting in "${settings[@]}"; do
    [[ $setting != mixer.rate=* ]] || rate=${setting#*=}
  done
  bytes=$((44 + seconds * rate * 4))   # the header, then 16-bit stereo frames
fi
(cd "$work" && exec env HOME="$work/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  RELSO_REC_MARK="$kit/REC.MRK" RELSO_FAST_MARK="$kit/FAST.MRK" \
  RELSO_REC_BYTES="$bytes" RELSO_REC_DIR="$work/capture" \
  ${preload:+LD_PRELOAD=$preload} timeout -k 2 "$limit" dosbox -conf "$work/dosbox.conf" >"$work/dosbox.out" 2>&1) &
dosbox=$!
wait "$dosbox"
rc=$?
dosbox=""
[ -z "$library" ] || rm -rf "$library"
if [ $rc -ne 0 ]; then
  echo "FAIL: dosbox ended with $rc (124: timed out)"; tail -20 "$work/dosbox.out"; exit 1
fi

# DOSBox names each capture after the program running when it starts (MARK,
# numbered in order); they get the names the @record lines give.
captures=("$work"/capture/*.wav)
[ -e "${captures[0]}" ] || captures=()
if [ ${#captures[@]} -ne ${#names[@]} ]; then
  echo "FAIL: ${#captures[@]} captures written, ${#names[@]} recorded"; exit 1
fi
for i in "${!names[@]}"; do
  mv "${captures[i]}" "$work/${names[i]}.wav"
done
exit 0
