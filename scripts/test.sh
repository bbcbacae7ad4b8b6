#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build,
# then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="$(nproc)"

cmake --preset release
cmake --build --preset release -j "$jobs"
# The window tests need a display: a virtual one when there is none.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  xvfb-run -a -s '-screen 0 1280x720x24' ctest --preset release -j "$jobs"
else
  ctest --preset release -j "$jobs"
fi

if [ "${TETHER_SKIP_SANITIZE:-0}" != "1" ]; then
  cmake --preset sanitize
  cmake --build --preset sanitize -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --preset sanitize -j "$jobs"
fi

# The document reader and the picture decoder under libFuzzer, each for a bounded time.
if [ "${TETHER_SKIP_FUZZ:-0}" != "1" ]; then
  bash scripts/fuzz.sh
fi
