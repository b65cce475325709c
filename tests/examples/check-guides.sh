#!/bin/sh
# Both guides walk through every example: each names every listing of the examples folder.
#   check-guides.sh EXAMPLES_FOLDER GUIDE ...
set -eu
examples=$1
shift
status=0
for listing in "$examples"/*.txt; do
    name=$(basename "$listing")
    for guide in "$@"; do
        grep -qF "$name" "$guide" || {
            echo "FAIL: $guide does not name $name" >&2
            status=1
        }
    done
done
exit $status
