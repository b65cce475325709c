#!/usr/bin/env bash
# Ventrik on a Debian machine: installs the packages that are missing, builds, then
#   ./ventrik.sh run      starts the emulator (builds the window alone, no test)
#   ./ventrik.sh web      builds the browser front end and serves it at http://127.0.0.1:8080/
#   ./ventrik.sh test     runs every test: the default build, the same tests again under
#                         AddressSanitizer and UndefinedBehaviorSanitizer, a short run of
#                         every fuzz target, then the page in headless Chromium and Firefox
#   ./ventrik.sh package  builds the Debian package, checks it with lintian and prints its
#                         path as the last line
# The builds are the CMake presets of CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")"

# What building and running the window needs.
window_packages=(
    cmake g++ make pkgconf
    qt6-base-dev libgl-dev
    fonts-dejavu-core
)
# What the tests, the benchmarks and the fuzz targets need besides; the checks of the installed
# tree validate the desktop entry, the metainfo, the MIME package and the manual pages, and the
# checks of the instructor's grading set-ups run them and read their results with Python.
test_packages=(
    libgtest-dev googletest libbenchmark-dev
    clang
    desktop-file-utils appstream libxml2-utils shared-mime-info man-db
    python3
)
# What building the package needs besides the window's: dpkg-shlibdeps finds the libraries the
# binaries need (it asks file which files are binaries), lintian checks the result.
package_packages=(
    dpkg-dev file
    lintian
)

# What the browser front end needs: CMake, Emscripten (whose JavaScript helpers node finds
# through NODE_PATH), and for its tests Chromium and Firefox ESR driven from node.
web_packages=(
    cmake make
    emscripten node-acorn
    chromium firefox-esr
)
export NODE_PATH=/usr/share/nodejs

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# libFuzzer and the sanitizer runtimes come with the runtime package of the installed clang.
install_clang_runtime() {
    local version
    version=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
    install_missing "libclang-rt-$version-dev"
}

# node and npm come with Debian's nodejs and npm where the machine has neither.
install_node() {
    command -v node >/dev/null || install_missing nodejs
    command -v npm >/dev/null || install_missing npm
}

build_web() {
    install_missing "${web_packages[@]}"
    install_node
    cmake --preset web
    cmake --build --preset web -j "$(nproc)"
}

# The page in headless Chromium and Firefox: puppeteer-core as the lockfile pins it, driving the
# installed browsers (no browser download). One file at a time, each starting its own browsers.
# The files are named: Node 18 searches a folder given to --test, later versions take patterns.
# Each test has its own time limit; should a file still not end (a browser or server left
# running), the whole run is stopped after web_test_limit.
web_test_limit=40m
web_tests() {
    build_web
    (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund)
    timeout --kill-after=30s "$web_test_limit" node --test --test-concurrency=1 tests/web/*.test.mjs
}

# Each fuzz target for a while from its seed corpus; a finding stops with its report.
fuzz_smoke() {
    cmake --preset fuzz
    cmake --build --preset fuzz -j "$(nproc)"
    local corpus log
    corpus=$(mktemp -d)
    log=$(mktemp)
    for target in fuzz/corpus/*/; do
        target=$(basename "$target")
        echo "fuzz_$target: 30 s"
        rm -rf "${corpus:?}"/*
        if ! "build-fuzz/fuzz/fuzz_$target" "$corpus" "fuzz/corpus/$target" -max_len=512 \
            -max_total_time="30" -print_final_stats=1 2>"$log"; then
            cat "$log"
            exit 1
        fi
        grep -E '^(Done|stat::number_of_executed_units)' "$log"
    done
    rm -rf "$corpus" "$log"
}

case "${1:-}" in
    run)
        install_missing "${window_packages[@]}"
        cmake --preset app
        cmake --build --preset app -j "$(nproc)"
        exec build-app/window/ventrik
        ;;
    web)
        build_web
        exec node web/serve.mjs build-web/web 8080
        ;;
    test)
        install_missing "${window_packages[@]}" "${test_packages[@]}"
        install_clang_runtime
        # The benchmarks are built too, so that they keep compiling; they are not run.
        cmake --preset default -DVENTRIK_BENCHMARKS=ON
        cmake --build --preset default -j "$(nproc)"
        ctest --preset default -j "$(nproc)"
        cmake --preset sanitize
        cmake --build --preset sanitize -j "$(nproc)"
        ctest --preset sanitize -j "$(nproc)"
        fuzz_smoke
        web_tests
        ;;
    package)
        install_missing "${window_packages[@]}" "${package_packages[@]}"
        cmake --preset package
        cmake --build --preset package -j "$(nproc)"
        rm -f build-package/ventrik_*.deb
        cpack --preset package
        deb=$(realpath build-package/ventrik_*.deb)
        # Errors fail the package; warnings and notes are shown.
        lintian "$deb"
        echo "$deb"
        ;;
    *)
        echo "usage: $0 run|web|test|package" >&2
        exit 2
        ;;
esac
