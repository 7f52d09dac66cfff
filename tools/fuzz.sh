#!/usr/bin/env bash
# Fuzzes the picture loaders with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer,
# built with clang into build-fuzz/.
#   tools/fuzz.sh              each target for 5 seconds: the smoke run CI makes
#   tools/fuzz.sh 3600         each target for an hour
#   tools/fuzz.sh 0 jpeg       one target until stopped (Ctrl+C)
# Targets: bmp, jpeg, by_extension (the loader that picks the format by the file's extension).
# The seeds are small pictures of the course drawn by the asset generator; the corpus grows in
# build-fuzz/corpus/<target>/ from run to run. A crash, leak or hang is saved in
# build-fuzz/findings/<target>/: copy it into tests/ui/damaged-pictures/ (a name ending in .bmp,
# .jpg or another extension the loader by extension is to see), so that the tests and every later
# fuzz run replay it.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
seconds=${1:-5}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(bmp jpeg by_extension)

"$top/tools/install-packages.sh" clang libclang-rt-14-dev
# The seeds come from the course's own asset generator, built by the normal build.
"$top/tools/setup.sh" >/dev/null
out=$top/build-fuzz
rm -rf "$out/seeds"
QT_QPA_PLATFORM=offscreen build/assets/assetgen --fuzz-seeds "$out/seeds"

if [[ ! -f "$out/targets/CMakeCache.txt" ]]; then
    cmake -S fuzz -B "$out/targets" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
cmake --build "$out/targets" --parallel "$(nproc)"

# The regression files are replayed first: every one must load or fail cleanly.
regressions=()
while IFS= read -r -d '' file; do regressions+=("$file"); done \
    < <(find "$top/tests/ui/damaged-pictures" -type f -print0 2>/dev/null | sort -z)

for target in "${targets[@]}"; do
    mkdir -p "$out/corpus/$target" "$out/findings/$target"
    fuzzer=$out/targets/fuzz_$target
    if ((${#regressions[@]})); then
        echo "fuzz_$target: replaying ${#regressions[@]} regression files"
        "$fuzzer" -runs=1 "${regressions[@]}" >"$out/findings/$target/replay.log" 2>&1 ||
            { cat "$out/findings/$target/replay.log"; exit 1; }
    fi
    echo "fuzz_$target: fuzzing for ${seconds}s"
    "$fuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536 \
        -artifact_prefix="$out/findings/$target/" -print_final_stats=1 \
        "$out/corpus/$target" "$out/seeds/$target" 2>"$out/findings/$target/fuzz.log" ||
        { tail -60 "$out/findings/$target/fuzz.log"; exit 1; }
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$out/findings/$target/fuzz.log" | sed "s/^/  /"
done
