#!/bin/sh
# Makes the guide's pictures (docs/guide/*.png) again from the real bench window, offscreen:
#   docs/make-pictures.sh [BUILD_FOLDER]
# BUILD_FOLDER is a configured build with the window (default: build, the default preset).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target guide-pictures -j2
mkdir -p "$root/docs/guide"
# Offscreen on a screen with room for the whole window (the program's own choice).
"$build/docs/pictures/guide-pictures" "$root/examples" "$root/docs/guide"
# A palette of 64 colours: under half the size, and no difference to see in the bench's flat
# colours and text.
for picture in "$root"/docs/guide/*.png; do
    convert "$picture" -strip -colors 64 "PNG8:$picture"
done
