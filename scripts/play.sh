#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tether
exec build/release/app/tether "$@"
