#!/usr/bin/env bash
# Runs the sample tune, before and after conversion, in DOSBox with the speaker
# log driver loaded, and checks on the host which calls reached the driver.
# Usage: dos_e2e.sh full|mak RELSO SOURCE_ROOT WORK_PARENT
#   full: every access is converted, so every one must reach the driver.
#   mak:  a MAK file keeps the second OUT 61h,AL (the speaker-off write) as it
#         is, so exactly that access must bypass the driver.
# Exits 77 (skipped) when nasm or dosbox is missing, unless RELSO_DOS_REQUIRED
# is set (CI installs both and must not pass on a skip).
set -uo pipefail

case_name=$1 relso=$2 root=$3 parent=$4

# shellcheck source=case.sh
source "$root/tests/dos/case.sh"
missing=""
for tool in nasm dosbox timeout; do
  command -v "$tool" >/dev/null || missing+=" $tool"
done
give_up_on_missing "$missing"

new_work "$case_name"
dos=$work/c
mkdir -p "$dos" "$work/home"

# The DOS programs, built here from their sources; the sample's committed
# binary must be what its source assembles to.
for src in "$root/tools/dos/spklog.asm" "$root/tools/dos/logdump.asm" "$root/samples/tune.asm"; do
  name=$(basename "$src" .asm | tr a-z A-Z).COM
  nasm -f bin -i "$root/tools/dos/" -o "$dos/$name" "$src" || { fail "nasm $src"; finish; }
done
cmp -s "$dos/TUNE.COM" "$root/samples/TUNE.COM" || fail "samples/TUNE.COM is not what samples/tune.asm assembles to"

# The converted copy, made the way a user makes it: relso in the program's directory.
cp "$dos/TUNE.COM" "$dos/ORIG.COM"
args=(TUNE.COM CONV.COM)
if [ "$case_name" = mak ]; then
  printf 'm2 S 2    ; keep the speaker-off write\r\n' >"$dos/KEEP.MAK"
  args+=(KEEP.MAK)
fi
(cd "$dos" && "$relso" "${args[@]}" >"$work/relso.out" 2>&1) || { fail "relso ${args[*]}"; cat "$work/relso.out"; finish; }
rm -f "$dos/TUNE.COM" "$dos/KEEP.MAK"

cat >"$work/dosbox.conf" <<EOF
[sdl]
output=surface
[cpu]
core=dynamic
cycles=max
[mixer]
nosound=true
[autoexec]
mount c "$dos"
c:
SPKLOG.COM > LOAD.TXT
ORIG.COM > ORIG.TXT
LOGDUMP.COM ORIG.LOG
CONV.COM > CONV.TXT
LOGDUMP.COM CONV.LOG
exit
EOF
# A converted program that finds no driver can hang the emulator: hence the timeout.
(cd "$work" && HOME=$work/home SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  timeout 60 dosbox -conf "$work/dosbox.conf" >"$work/dosbox.out" 2>&1)
rc=$?
[ $rc -eq 0 ] || { fail "dosbox ended with $rc (124: timed out)"; tail -20 "$work/dosbox.out"; }

# The whole output of each program, CR LF included.
expect_file() {  # file expected-bytes
  if [ ! -f "$dos/$1" ]; then fail "$1 was not written"; return; fi
  printf '%b' "$2" >"$work/expected"
  cmp -s "$work/expected" "$dos/$1" || { fail "$1 differs:"; od -c "$dos/$1" | head -10; }
}
expect_file LOAD.TXT 'Speaker log driver loaded: INT 60h, 61h, 62h.\r\n'
expect_file ORIG.TXT 'Playing C E G C...\r\nDone.\r\n'
expect_file CONV.TXT 'Playing C E G C...\r\nDone.\r\n'
# The original goes straight to the ports: the driver sees nothing.
expect_file ORIG.LOG ''

# The converted program's calls, in program order. What IN AL,61h reads is up
# to the machine, so that value is taken from the log, and the OUT 61h,AL after
# it must write it back with the speaker bits set (on) or cleared (off). AL on
# entry to the second IN is whatever the delay left there, also taken as read.
if [ -f "$dos/CONV.LOG" ]; then
  mapfile -t got < <(tr -d '\r' <"$dos/CONV.LOG")
  expected=()
  field() { local line=${got[${#expected[@]}]:-}; [[ $line =~ ^62\ [0-9A-F]{2}\ [0-9A-F]{2}$ ]] && echo "${line:$1:2}" || echo "??"; }
  hex() { printf '%02X' "$1"; }
  for divisor in 4560 3619 3043 2280; do  # C4 E4 G4 C5
    lo=$(hex $((divisor & 0xFF))) hi=$(hex $((divisor >> 8)))
    expected+=("60 $lo $lo" "60 $hi $hi")
    on=$(field 6); [ "$on" = "??" ] || on=$(hex $((0x$on | 0x03)))
    expected+=("62 $hi $(field 6)" "61 $on $on")
    off=$(field 6); [ "$off" = "??" ] || off=$(hex $((0x$off & 0xFC)))
    expected+=("62 $(field 3) $(field 6)")
    [ "$case_name" = mak ] || expected+=("61 $off $off")
  done
  printf "%s\r\n" "${expected[@]}" >"$work/expected.log"
  if ! cmp -s "$work/expected.log" "$dos/CONV.LOG"; then
    fail "CONV.LOG is not the expected sequence of calls (- expected, + logged):"
    diff -u <(tr -d "\r" <"$work/expected.log") <(tr -d "\r" <"$dos/CONV.LOG")
  fi
else
  fail "CONV.LOG was not written"
fi
finish
