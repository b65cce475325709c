#!/bin/sh
# Every text the bench shows lives in the catalogue: no Cyrillic letter in the form's files but
# the catalogue's, nor in the front ends' files (the window, the page's bridge, its HTML, scripts
# and styles).
#   check-texts.sh SOURCE_FOLDER
set -eu
source=$1
# A Cyrillic letter (U+0400..U+04FF) in UTF-8.
cyrillic=$(printf '[\320-\323][\200-\277]')
status=0
for file in "$source"/form/* "$source"/window/* "$source"/web/*.* "$source"/web/page/*.html \
            "$source"/web/page/*.js "$source"/web/page/*.css; do
    [ -f "$file" ] || continue
    [ "$file" = "$source/form/CatalogueTexts.h" ] && continue
    if LC_ALL=C grep -n "$cyrillic" "$file" >&2; then
        echo "FAIL: $file holds Cyrillic text; texts belong in form/CatalogueTexts.h" >&2
        status=1
    fi
done
exit $status
