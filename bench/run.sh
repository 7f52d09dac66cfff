#!/usr/bin/env bash
# The start-up benchmark under X11: installs what it needs, builds, starts its own Xvfb when there
# is no display, and runs the paired rounds (bench/run.sh [rounds]). Not part of the tests.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
"$top/tools/install-packages.sh" xvfb xauth libxcb1-dev libbenchmark-dev
"$top/tools/setup.sh" >/dev/null
cmake --build build --target startup_pairs bench_lesson_first_show --parallel "$(nproc)" >/dev/null
if [[ -z "${DISPLAY:-}" ]]; then
    for display in $(seq 90 120); do
        [[ -e /tmp/.X11-unix/X$display ]] || break
    done
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    server=$!
    trap 'kill $server' EXIT
    for _ in $(seq 100); do
        [[ -e /tmp/.X11-unix/X$display ]] && break
        sleep 0.05
    done
    export DISPLAY=":$display"
fi
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
build/bench/startup_pairs "$@"
echo
build/bench/bench_lesson_first_show
# Each screen again as the first one the student opens, in a course of its own.
for n in $(seq 2 37); do build/bench/bench_lesson_first_show "$n"; done |
    awk '{ print } $5 + 0 > 16 { over++ } $5 + 0 > worst { worst = $5 + 0 }
         END { printf "each screen first shown alone: slowest %.1f ms, over one frame (16 ms): %d\n", worst, over }'
