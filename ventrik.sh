#!/usr/bin/env bash
# Ventrik on a Debian machine: installs the packages that are missing, builds, then
#   ./ventrik.sh run    starts the emulator
#   ./ventrik.sh test   runs every test
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    cmake g++ make pkgconf
    qt6-base-dev libgl-dev
    libgtest-dev googletest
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
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
