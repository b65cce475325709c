#!/bin/sh
# One example program, as its listing says it runs:
#   check-example.sh TRACE ASM LISTING ROM
# runs the trace runner on ROM once for every "; ventrik-trace: ARGS" line of the listing
# (each must grade pass), then assembles the listing in a folder of its own (removed
# afterwards) and compares the result with ROM byte for byte.
set -eu
trace=$1 asm=$2 listing=$3 rom=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

runs=$(sed -n 's/^; ventrik-trace: //p' "$listing")
[ -n "$runs" ] || fail "$listing has no \"; ventrik-trace:\" line"
printf '%s\n' "$runs" | while IFS= read -r args; do
    # The arguments are words without blanks or quotes; splitting them is what is wanted.
    # shellcheck disable=SC2086
    "$trace" "$rom" $args || fail "$rom did not pass: $args"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
assembled=$work/$(basename "$rom")
"$asm" "$listing" -o "$assembled"
cmp "$assembled" "$rom" || fail "$listing does not assemble to $rom"
