#!/bin/sh
# The installed tree, as a desktop and a package see it:
#   check-install.sh CMAKE BUILD_DIR APP_ID VERSION CHECK
# installs the build into a private folder inside the build folder (removed afterwards), then
# runs one CHECK:
#   files          exactly the expected files (the example programs with their listings and
#                  lab files among them), programs executable, the version in every file that
#                  carries it
#   desktop-entry  desktop-file-validate has nothing to say
#   metainfo       appstreamcli finds nothing, alone and with the desktop entry beside it
#   mime           the type package parses, the MIME tools take it without a word, and *.rom
#                  names the type that the desktop entry and the metainfo list
#   manuals        man renders each page without a warning and finds its NAME line; the pages of
#                  the trace runner and the assembler name every option their --help names
set -eu
cmake=$1 build=$2 app_id=$3 version=$4 check=$5

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix=$(mktemp -d "$build/install-check.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

share=$prefix/share
desktop=$share/applications/$app_id.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml
mime_package=$share/mime/packages/$app_id.xml
manuals="$share/man/man1/ventrik.1.gz $share/man/man1/ventrik-trace.1.gz $share/man/man1/ventrik-asm.1.gz"

case $check in
files)
    expected="bin/ventrik
bin/ventrik-asm
bin/ventrik-trace
share/applications/$app_id.desktop
share/doc/ventrik/changelog.gz
share/doc/ventrik/copyright
share/doc/ventrik/grading.md
share/doc/ventrik/grading.ru.md
share/doc/ventrik/grading/coderunner/template.py
share/doc/ventrik/grading/github-classroom/classroom.yml
share/doc/ventrik/grading/gradescope/run_autograder
share/doc/ventrik/grading/gradescope/setup.sh
share/doc/ventrik/grading/vpl/vpl_evaluate.sh
share/doc/ventrik/guide.md
share/doc/ventrik/guide.ru.md
share/doc/ventrik/guide/error.png
share/doc/ventrik/guide/keys.png
share/doc/ventrik/guide/path-alu.png
share/doc/ventrik/guide/path-call.png
share/doc/ventrik/guide/path-jump.png
share/doc/ventrik/guide/path-no-jump.png
share/doc/ventrik/guide/path-return.png
share/doc/ventrik/guide/path-shift.png
share/doc/ventrik/guide/start.png
share/doc/ventrik/guide/stepped.png
share/doc/ventrik/guide/typed.png
share/icons/hicolor/scalable/apps/$app_id.svg
share/man/man1/ventrik-asm.1.gz
share/man/man1/ventrik-trace.1.gz
share/man/man1/ventrik.1.gz
share/metainfo/$app_id.metainfo.xml
share/mime/packages/$app_id.xml
share/ventrik/examples/alu.lab
share/ventrik/examples/alu.rom
share/ventrik/examples/alu.txt
share/ventrik/examples/call.lab
share/ventrik/examples/call.rom
share/ventrik/examples/call.txt
share/ventrik/examples/carry-loop.lab
share/ventrik/examples/carry-loop.rom
share/ventrik/examples/carry-loop.txt
share/ventrik/examples/destinations.lab
share/ventrik/examples/destinations.rom
share/ventrik/examples/destinations.txt
share/ventrik/examples/first.lab
share/ventrik/examples/first.rom
share/ventrik/examples/first.txt
share/ventrik/examples/jumps.lab
share/ventrik/examples/jumps.rom
share/ventrik/examples/jumps.txt
share/ventrik/examples/max.lab
share/ventrik/examples/max.rom
share/ventrik/examples/max.txt
share/ventrik/examples/multiply.lab
share/ventrik/examples/multiply.rom
share/ventrik/examples/multiply.txt
share/ventrik/examples/operands.lab
share/ventrik/examples/operands.rom
share/ventrik/examples/operands.txt
share/ventrik/examples/push-pop.lab
share/ventrik/examples/push-pop.rom
share/ventrik/examples/push-pop.txt
share/ventrik/examples/shift-pair.lab
share/ventrik/examples/shift-pair.rom
share/ventrik/examples/shift-pair.txt
share/ventrik/examples/sum-loop.lab
share/ventrik/examples/sum-loop.rom
share/ventrik/examples/sum-loop.txt"
    installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
    if [ "$installed" != "$expected" ]; then
        printf '%s\n' "$expected" >"$prefix/expected"
        printf '%s\n' "$installed" | diff -u "$prefix/expected" - >&2 || true
        fail "the installed files are not the expected ones"
    fi
    for program in ventrik ventrik-trace ventrik-asm; do
        [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
    done
    xmllint --noout "$share/icons/hicolor/scalable/apps/$app_id.svg"
    zcat "$share/doc/ventrik/changelog.gz" | head -n 1 | grep -q "^ventrik ($version) " ||
        fail "the changelog's latest entry is not $version"
    [ "$(xmllint --xpath 'string(//releases/release[1]/@version)' "$metainfo")" = "$version" ] ||
        fail "the metainfo's latest release is not $version"
    for page in $manuals; do
        zcat "$page" | grep -q "^\.TH .* \"Ventrik $version\" " || fail "$page does not name Ventrik $version"
    done
    ;;
desktop-entry)
    report=$(desktop-file-validate "$desktop" 2>&1) || fail "$report"
    [ -z "$report" ] || fail "$report"
    ;;
metainfo)
    appstreamcli validate --no-net --strict --pedantic "$metainfo"
    appstreamcli validate-tree --no-net --strict --pedantic "$prefix"
    ;;
mime)
    xmllint --noout "$mime_package"
    report=$(XDG_DATA_DIRS=$share update-mime-database "$share/mime" 2>&1) || fail "$report"
    [ -z "$report" ] || fail "update-mime-database: $report"
    type=$(xmllint --xpath 'string(//*[local-name()="mime-type"]/@type)' "$mime_package")
    grep -qx "[0-9]*:$type:\*\.rom" "$share/mime/globs2" || fail "*.rom does not name $type"
    grep -qx "MimeType=$type;" "$desktop" || fail "the desktop entry does not list $type"
    [ "$(xmllint --xpath 'string(//provides/mediatype)' "$metainfo")" = "$type" ] ||
        fail "the metainfo does not provide $type"
    ;;
manuals)
    for page in $manuals; do
        report=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "$page: $report"
        [ -z "$report" ] || fail "$page: $report"
        lexgrog "$page" >/dev/null || fail "$page: no NAME line that whatis can read"
    done
    for program in ventrik-trace ventrik-asm; do
        page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$share/man/man1/$program.1.gz")
        for option in $("$prefix/bin/$program" --help | grep -o -- '--[a-z-]*' | sort -u); do
            printf '%s\n' "$page" | grep -q -- "$option" || fail "$program(1) does not name $option"
        done
    done
    ;;
*)
    fail "unknown check $check"
    ;;
esac
