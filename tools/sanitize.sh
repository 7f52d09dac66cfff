#!/usr/bin/env bash
# Builds the whole course with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/
# and runs every test there, headless. Any memory error, undefined behaviour or leak fails the run;
# the only leaks let through are those inside the libraries under the course, each named in
# tools/sanitize-leaks.supp. Extra arguments go to ctest (tools/sanitize.sh -R Pictures).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
mapfile -t wanted < <(grep -v -E '^\s*(#|$)' debian-packages.txt)
"$top/tools/install-packages.sh" "${wanted[@]}"

# GCC warns of values "maybe uninitialized" that the sanitizers' instrumentation only seems to leave so.
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
warnings="-Wno-maybe-uninitialized"
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$top/tools/sanitize-leaks.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

if [[ ! -f build-asan/CMakeCache.txt ]]; then
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS="$flags $warnings" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
        -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
fi
# The asset generator runs under the sanitizers too, while the build draws the pictures.
cmake --build build-asan --parallel "$(nproc)"
cd build-asan
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@"
