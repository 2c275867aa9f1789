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
need nasm dosbox timeout
new_work "$case_name"

# The DOS programs, built here from their sources; the sample's committed
# binary must be what its source assembles to.
assemble "$root/tools/dos/spklog.asm" "$root/tools/dos/logdump.asm" "$root/samples/tune.asm"
check "samples/TUNE.COM is what samples/tune.asm assembles to" cmp "$dos/TUNE.COM" "$root/samples/TUNE.COM"

# The converted copy, made the way a user makes it: relso in the program's directory.
cp "$dos/TUNE.COM" "$dos/ORIG.COM"
if [ "$case_name" = mak ]; then
  printf 'm2 S 2    ; keep the speaker-off write\r\n' >"$dos/KEEP.MAK"
  convert TUNE.COM CONV.COM KEEP.MAK
else
  convert TUNE.COM CONV.COM
fi
rm -f "$dos/TUNE.COM" "$dos/KEEP.MAK"

dosbox_run --set cpu.core=dynamic --set cpu.cycles=max <<EOF
SPKLOG.COM > LOAD.TXT
ORIG.COM > ORIG.TXT
LOGDUMP.COM ORIG.LOG
CONV.COM > CONV.TXT
LOGDUMP.COM CONV.LOG
EOF

expect_file LOAD.TXT 'Speaker log driver loaded: INT 60h, 61h, 62h.'
expect_file ORIG.TXT 'Playing C E G C...\nDone.'
expect_file CONV.TXT 'Playing C E G C...\nDone.'
# The original goes straight to the ports: the driver sees nothing.
expect_file ORIG.LOG ''

# The converted program's calls, in program order. What IN AL,61h reads is up
# to the machine, so that value is taken from the log, and the OUT 61h,AL after
# it must write it back with the speaker bits set (on) or cleared (off). AL on
# entry to the second IN is whatever the delay left there, also taken as read.
mapfile -t got < <(tr -d '\r' <"$dos/CONV.LOG" 2>/dev/null)
expected=()
field() { local line=${got[${#expected[@]}]:-}; [[ $line =~ ^62\ [0-9A-F]{2}\ [0-9A-F]{2}$ ]] && echo "${line:$1:2}" || echo "??"; }
hex() { printf '%02X' "$1"; }
for divisor in "${tune_divisors[@]}"; do
  lo=$(hex $((divisor & 0xFF))) hi=$(hex $((divisor >> 8)))
  expected+=("60 $lo $lo" "60 $hi $hi")
  on=$(field 6); [ "$on" = "??" ] || on=$(hex $((0x$on | 0x03)))
  expected+=("62 $hi $(field 6)" "61 $on $on")
  off=$(field 6); [ "$off" = "??" ] || off=$(hex $((0x$off & 0xFC)))
  expected+=("62 $(field 3) $(field 6)")
  [ "$case_name" = mak ] || expected+=("61 $off $off")
done
calls=$(printf '%s\\n' "${expected[@]}")
expect_file CONV.LOG "${calls%\\n}"
finish
