#!/bin/sh
# The map of the tree names every folder at the top of the tree and under tests/, each written
# as `NAME/` (build folders and hidden ones aside), so that it stays whole as folders are added.
#   check-map.sh SOURCE_FOLDER MAP
set -eu
source=$1
map=$2
status=0
for folder in "$source"/*/ "$source"/tests/*/; do
    name=${folder#"$source"/}
    case $name in
        build*/ | */node_modules/) continue ;;
    esac
    grep -qF "\`$name\`" "$map" || {
        echo "FAIL: $map does not name \`$name\`" >&2
        status=1
    }
done
exit $status
