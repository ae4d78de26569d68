#!/usr/bin/env bash
# Configures and builds into build/ (or $NZT_BUILD_DIR): the targets named as
# arguments, or every target without any.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${NZT_BUILD_DIR:-$root/build}
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
