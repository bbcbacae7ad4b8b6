#!/usr/bin/env bash
# Takes the game's screenshots for docs/screenshots at 1280x720 and 1920x1080
# under Xvfb, each scripted session in its own window run.
# Usage: bash scripts/screenshots.sh [SCRIPT_NAME ...]   (default: every script)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tether="$root/build/release/app/tether"
scripts=("$@")
if [ ${#scripts[@]} -eq 0 ]; then
  for file in "$root"/docs/screenshots/scripts/*.tscript; do scripts+=("$(basename "$file" .tscript)"); done
fi
for size in 1280x720 1920x1080; do
  out="$root/docs/screenshots/$size"
  mkdir -p "$out"
  for name in "${scripts[@]}"; do
    (cd "$out" && xvfb-run -a -s "-screen 0 ${size}x24" "$tether" --size "$size" --render-scale 1 \
      --script "$root/docs/screenshots/scripts/$name.tscript" > /dev/null 2>&1) || echo "screenshots: $name at $size did not finish cleanly"
  done
done
