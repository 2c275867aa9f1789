#!/usr/bin/env bash
# capture.sh: runs DOS commands in headless DOSBox 0.74 and captures what they
# play as wave files. The sound tests and `./run.sh --listen` both run DOSBox
# through it.
#
# Usage: capture.sh [--set SECTION.KEY=VALUE]... [--seconds N] DIR WORK < COMMANDS
#   DIR        mounted as C: and made the current drive: the programs to run
#              (and the driver to load) are put there by the caller, and what
#              they write stays there.
#   WORK       a scratch directory: the configuration, DOSBox's own output
#              (dosbox.out), the capture library and the captures.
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
#   --seconds  a capture ends once it holds N seconds (emulated time, give or
#              take 0.4), and the run with it: for a program that never ends
#              by itself, such as a game. The lines after it run only when the
#              program ends before.
# Defaults: the normal core at a fixed 20000 cycles, no sound card output,
# the PC speaker and a Covox at 378h (disney=true); a run that has not ended
# after 120 seconds (3 N + 60 with --seconds) is stopped.
# Output: WORK/NAME.wav for each @record, 16-bit stereo at the mixer's rate
# (44100 Hz). Exits 1, saying why, when DOSBox fails or times out, or a
# capture is missing; 2 on bad arguments. Needs dosbox, timeout, and for the
# @ lines nasm, gcc and the SDL 1.2 headers (libsdl1.2-dev).
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
usage() { echo "usage: capture.sh [--set SECTION.KEY=VALUE]... [--seconds N] DIR WORK < COMMANDS" >&2; exit 2; }

settings=(sdl.output=surface sdl.usescancodes=false cpu.core=normal "cpu.cycles=fixed 20000"
          mixer.nosound=true speaker.pcspeaker=true speaker.disney=true)
seconds=""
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
    --seconds)
      [[ ${2:-} =~ ^[0-9]+$ && $2 -gt 0 ]] || usage
      seconds=$2; shift 2 ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -eq 2 ] || usage
dir=$1 work=$2
mkdir -p "$work/capture" "$work/home"
rm -f "$work"/capture/*.wav
settings+=("dosbox.captures=$work/capture")

# The command lines; each @ line becomes a run of MARK.COM on a file that the
# capture library (recwave.so) takes as its signal.
names=() autoexec=() marks=""
while IFS= read -r line || [ -n "$line" ]; do
  line=${line%$'\r'}
  case $line in
    "@record "*)
      [[ ${line#@record } =~ ^[A-Za-z0-9_-]+$ ]] || { echo "capture.sh: not a capture name: $line" >&2; exit 2; }
      names+=("${line#@record }"); autoexec+=("MARK.COM REC.MRK"); marks=1 ;;
    @stop) autoexec+=("MARK.COM REC.MRK"); marks=1 ;;
    @fast) autoexec+=("MARK.COM FAST.MRK"); marks=1 ;;
    @*) echo "capture.sh: unknown line: $line" >&2; exit 2 ;;
    *) autoexec+=("$line") ;;
  esac
done

preload=""
if [ -n "$marks" ]; then
  nasm -f bin -o "$dir/MARK.COM" "$here/mark.asm" || { echo "FAIL: nasm mark.asm"; exit 1; }
  preload=$work/recwave.so
  gcc -Wall -Wextra -Werror -shared -fPIC -o "$preload" "$here/recwave.c" -ldl \
    || { echo "FAIL: gcc recwave.c"; exit 1; }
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
  echo "c:"
  printf '%s\n' "${autoexec[@]}"
  echo "exit"
} >"$work/dosbox.conf"

# A converted program that finds no driver can hang the emulator: hence the timeout.
limit=120 bytes=""
if [ -n "$seconds" ]; then
  limit=$((3 * seconds + 60))
  rate=44100
  for setting in "${settings[@]}"; do
    [[ $setting != mixer.rate=* ]] || rate=${setting#*=}
  done
  bytes=$((44 + seconds * rate * 4))   # the header, then 16-bit stereo frames
fi
(cd "$work" && env HOME="$work/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  RELSO_REC_MARK="$dir/REC.MRK" RELSO_FAST_MARK="$dir/FAST.MRK" \
  RELSO_REC_BYTES="$bytes" RELSO_REC_DIR="$work/capture" \
  ${preload:+LD_PRELOAD=$preload} timeout "$limit" dosbox -conf "$work/dosbox.conf" >"$work/dosbox.out" 2>&1)
rc=$?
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
