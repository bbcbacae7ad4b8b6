#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each for a bounded
# time (TETHER_FUZZ_SECONDS, 30 by default) from the test fixtures as seeds,
# with a fixed random seed so a run can be repeated.
# A crash stops the run with the failing input saved under build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${TETHER_FUZZ_SECONDS:-30}"
cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz -j "$(nproc)"
run() {
  local target="$1" seeds="$2" corpus="build/fuzz/corpus-$1"
  mkdir -p "$corpus"
  cp $seeds "$corpus"/ 2>/dev/null || true
  (cd build/fuzz && "./$target" -seed=1 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
     -print_final_stats=1 "corpus-$target" 2>&1 | tail -n 12)
}
run config_document_fuzz "tests/scenarios/configs/*.xml"
run picture_fuzz "tests/scenarios/configs/*.png"
