# case.sh: what the DOS test scripts share; sourced, after they have set
# parent (the folder their work folders go in).
#   give_up_on_missing " PACKAGE..."  exits 77 (skipped) when a package is
#       missing, or 1 when RELSO_DOS_REQUIRED is set (where a skip must not pass)
#   new_work NAME  a fresh work folder under parent, as $work
#   fail TEXT      notes a failure and goes on
#   finish         exits 0 and removes the work folder when nothing failed,
#                  else keeps it and exits 1

give_up_on_missing() {
  [ -n "$1" ] || return 0
  if [ -n "${RELSO_DOS_REQUIRED:-}" ]; then echo "FAIL: missing:$1"; exit 1; fi
  echo "SKIP: missing:$1"; exit 77
}

new_work() {
  mkdir -p "$parent"
  work=$(mktemp -d "$parent/$1.XXXXXX")
}

failed=0
fail() { echo "FAIL: $*"; failed=1; }
finish() {
  if [ $failed -eq 0 ]; then rm -rf "$work"; echo "PASS"; exit 0; fi
  echo "(files kept in $work)"; exit 1
}
