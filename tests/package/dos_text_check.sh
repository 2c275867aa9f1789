#!/bin/sh
# Checks that a file is a DOS text file: printable ASCII only, every line ended
# by CR LF, and no line that would wrap on an 80-column screen.
f=$1
[ -s "$f" ] || { echo "$f: empty or missing"; exit 1; }
LC_ALL=C awk -v cr="$(printf '\r')" '
  { if (substr($0, length($0)) != cr) { print NR ": no CR LF at the end"; bad = 1; next }
    line = substr($0, 1, length($0) - 1)
    if (line ~ /[^ -~]/) { print NR ": a character outside printable ASCII"; bad = 1 }
    if (length(line) > 79) { print NR ": longer than 79 columns"; bad = 1 } }
  END { exit bad }' "$f" || exit 1
[ "$(tail -c 1 "$f" | od -An -tx1 | tr -d ' ')" = 0a ] || { echo "$f: the last line has no CR LF"; exit 1; }
