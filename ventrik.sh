#!/usr/bin/env bash
# Ventrik on a Debian machine: installs the packages that are missing, builds, then
#   ./ventrik.sh run    starts the emulator
#   ./ventrik.sh test   runs every test: the normal build, the same tests again under
#                       AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of
#                       every fuzz target
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    cmake g++ make pkgconf
    qt6-base-dev libgl-dev
    libgtest-dev googletest libbenchmark-dev
    clang libclang-rt-14-dev
    fonts-dejavu-core
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j "$(nproc)"
}

# The whole test suite again with every finding fatal. The vptr check stays off: it probes
# memory through a pipe, which fails in the tests that use up every file descriptor.
sanitizer_tests() {
    cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS="-O1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all"
    cmake --build build-sanitize -j "$(nproc)"
    ctest --test-dir build-sanitize --output-on-failure
}

# Each fuzz target for a while from its seed corpus; a finding stops with its report.
fuzz_smoke() {
    cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++
    cmake --build build-fuzz -j "$(nproc)"
    local corpus log
    corpus=$(mktemp -d)
    log=$(mktemp)
    for target in fuzz/corpus/*/; do
        target=$(basename "$target")
        echo "fuzz_$target: 30 s"
        rm -rf "${corpus:?}"/*
        if ! "build-fuzz/fuzz_$target" "$corpus" "fuzz/corpus/$target" -max_len=512 \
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
        install_missing
        build
        exec build/window/ventrik
        ;;
    test)
        install_missing
        build
        ctest --test-dir build --output-on-failure
        sanitizer_tests
        fuzz_smoke
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
