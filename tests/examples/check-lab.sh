#!/bin/sh
# One example program graded with its lab file:
#   check-lab.sh TRACE LAB ROM
# the program itself must get the lab's full score (exit status 0), and a broken copy of it,
# in a folder of its own (removed afterwards), less than that (exit status 1): in the copy word
# 1 is the default word, as if the student had not typed it.
set -eu
trace=$1 lab=$2 rom=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -f "$lab" ] || fail "$rom has no lab file $lab"

# The "N of M points" of the last line of a text grading, as "N M".
score() {
    tail -n 1 | sed -n 's/.*: \([0-9][0-9]*\) of \([0-9][0-9]*\) points*$/\1 \2/p'
}

status=0
full=$("$trace" --lab "$lab" "$rom") || status=$?
printf '%s\n' "$full"
[ "$status" -eq 0 ] || fail "$rom did not pass every case of $lab (exit status $status)"
# shellcheck disable=SC2046
set -- $(printf '%s\n' "$full" | score)
if [ $# -ne 2 ] || [ "$1" -ne "$2" ]; then fail "$rom did not get the full score of $lab"; fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
broken=$work/broken.rom
cp "$rom" "$broken"
chmod u+w "$broken"
# Bytes 8 to 15: D, B, A, CO, M0, M1, CA, AR of the default word 00 00 00 04 07 01 02 00.
printf '\000\000\000\004\007\001\002\000' | dd of="$broken" bs=1 seek=8 conv=notrunc 2>/dev/null

status=0
less=$("$trace" --lab "$lab" "$broken") || status=$?
printf '%s\n' "$less"
[ "$status" -eq 1 ] || fail "the broken copy of $rom did not fail a case of $lab (exit status $status)"
# shellcheck disable=SC2046
set -- $(printf '%s\n' "$less" | score)
if [ $# -ne 2 ] || [ "$1" -ge "$2" ]; then fail "the broken copy of $rom got the full score of $lab"; fi
