# case.sh: what the DOS test scripts share; sourced after they have set root
# (the source tree) and parent (the folder their work folders go in).
#   need TOOL...      skips the case (exit 77) when a tool is missing, or fails
#       it where RELSO_DOS_REQUIRED is set (where a skip must not pass). A tool
#       is a command, or sdl (the SDL 1.2 headers), numpy or matplotlib
#       (modules of Debian's python3); capture stands for what the capture
#       kit needs.
#   new_work NAME     a fresh work folder under parent, as $work, and in it
#       $dos, drive C: of the DOSBox runs
#   check TITLE COMMAND...  runs one named check and prints "ok N - TITLE"
#       or "not ok N - TITLE" after what the command printed
#   fail TEXT         a check that failed on the spot
#   expect_file FILE TEXT   the check that FILE in $dos holds TEXT, each of
#       its lines (\n between them) ending in CR LF as DOS writes them;
#       "<NAME" as TEXT stands for the lines of NAME in tests/dos
#   assemble SOURCE...      assembles each into $dos as NAME.COM
#   convert SOURCE DEST [MAK]   relso SOURCE DEST [MAK] in $dos
#   keep_originals NAME...  NAME.COM becomes ONAME.COM, and NAME.COM its
#       converted copy
#   dosbox_run [capture.sh options] < COMMANDS   the check that DOSBox runs
#       the DOS command lines, with $dos as drive C: (tools/capture/capture.sh)
#   bios_rate FILE TIMER_HZ  the check that FILE's "BIOS clock: N ticks in M
#       timer ticks." line, counted by a timer at TIMER_HZ, means 18.2 Hz
#       within 2%
#   finish            exits 0 and removes the work folder when every check
#       passed, else keeps it and exits 1

# shellcheck shell=bash disable=SC2154,SC2034  # root, parent, relso: the sourcing script sets them and uses what this sets
python=/usr/bin/python3   # Debian's, which python3-numpy and python3-matplotlib serve
here=$root/tests/dos
kit=$root/tools/capture
# The notes of the sample tune (samples/tune.asm): C4 E4 G4 C5.
tune_divisors=(4560 3619 3043 2280)

missing_tool() {  # prints " PACKAGE" when the tool is missing
  local each
  case $1 in
    capture) for each in dosbox timeout nasm gcc sdl; do missing_tool "$each"; done ;;
    sdl) [ -f /usr/include/SDL/SDL.h ] || printf ' libsdl1.2-dev' ;;
    numpy | matplotlib) "$python" -c "import $1" 2>/dev/null || printf ' python3-%s' "$1" ;;
    *) command -v "$1" >/dev/null || printf ' %s' "$1" ;;
  esac
}
need() {
  local tool missing=""
  for tool in "$@"; do missing+=$(missing_tool "$tool"); done
  [ -n "$missing" ] || return 0
  if [ -n "${RELSO_DOS_REQUIRED:-}" ]; then echo "FAIL: missing:$missing"; exit 1; fi
  echo "SKIP: missing:$missing"; exit 77
}

new_work() {
  mkdir -p "$parent"
  work=$(mktemp -d "$parent/$1.XXXXXX")
  dos=$work/c
  mkdir -p "$dos"
}

checks=0 failed=0
report() {  # status title
  checks=$((checks + 1))
  if [ "$1" -eq 0 ]; then echo "ok $checks - $2"; else echo "not ok $checks - $2"; failed=$((failed + 1)); fi
}
check() {
  local title=$1
  shift
  "$@"
  report $? "$title"
}
fail() { report 1 "$*"; }

dos_text() {  # text: its lines, each ending in CR LF
  if [[ $1 == "<"* ]]; then
    sed 's/$/\r/' "$here/${1#<}"
  elif [ -n "$1" ]; then
    printf '%b\n' "$1" | sed 's/$/\r/'
  fi
}
same_dos_text() {  # file text
  [ -f "$dos/$1" ] || { echo "$1 was not written"; return 1; }
  dos_text "$2" >"$work/expected"
  cmp -s "$work/expected" "$dos/$1" && return 0
  echo "$1 differs (- expected, + written; ^M is CR):"
  diff -u <(cat -A "$work/expected") <(cat -A "$dos/$1")
  return 1
}
expect_file() {
  local what="holds: ${2%%\\n*}"
  [ -n "$2" ] || what="is empty"
  [[ $2 != "<"* ]] || what="holds the lines of ${2#<}"
  check "$1 $what" same_dos_text "$1" "$2"
}

assemble() {
  local src name
  for src in "$@"; do
    name=$(basename "$src" .asm | tr '[:lower:]' '[:upper:]').COM
    nasm -f bin -i "$root/tools/dos/" -i "$here/" -o "$dos/$name" "$src" || { fail "nasm $src"; finish; }
  done
}
convert() {  # source destination [MAK file]
  (cd "$dos" && "$relso" "$@" >"$work/relso-$1.out" 2>&1) || { fail "relso $*"; cat "$work/relso-$1.out"; finish; }
}
keep_originals() {
  local name
  for name in "$@"; do
    mv "$dos/$name.COM" "$dos/O$name.COM"
    convert "O$name.COM" "$name.COM"
  done
}

dosbox_run() { check "DOSBox runs the commands" bash "$kit/capture.sh" "$@" "$dos" "$work"; }

clock_rate() {  # file timer-hz
  local line
  line=$(tr -d '\r' <"$dos/$1")
  [[ $line =~ ^BIOS\ clock:\ ([0-9]+)\ ticks\ in\ ([0-9]+)\ timer\ ticks\.$ ]] || { echo "$1: $line"; return 1; }
  "$python" -c '
import sys
name, ticks, own, hz = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
rate = ticks / (own / hz)
print(f"BIOS clock while {name} plays: {rate:.3f} Hz ({rate / 18.2065 - 1:+.2%})")
sys.exit(0 if abs(rate / 18.2065 - 1) <= 0.02 else 1)' "${1%.TXT}" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "$2"
}
bios_rate() { check "the BIOS clock keeps 18.2 Hz while ${1%.TXT} plays" clock_rate "$1" "$2"; }

finish() {
  if [ "$failed" -eq 0 ]; then rm -rf "$work"; echo "PASS: $checks checks"; exit 0; fi
  echo "FAIL: $failed of $checks checks (files kept in $work)"; exit 1
}
