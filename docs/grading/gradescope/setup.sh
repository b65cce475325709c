#!/bin/bash
# Gradescope runs this once, when it builds the autograder's image from the zip file that holds
# it beside run_autograder, ventrik-trace and the lab file. ventrik-trace needs nothing but the
# C++ runtime that the image has; a zip file may lose its execute permission.
set -eu
chmod +x "${AUTOGRADER_ROOT:-/autograder}/source/ventrik-trace"
