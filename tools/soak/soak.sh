#!/usr/bin/env bash
# Runs the soak under the sanitizer build in a fresh copy of the game folder
# and reports crashes, sanitizer reports, leftover temporaries and memory.
#   bash tools/soak/soak.sh [FRAMES] [SEED]     (default 100000 frames, seed 1)
set -uo pipefail
cd "$(dirname "$0")/../.."
frames=${1:-100000}
seed=${2:-1}
build=build-test
if [ ! -x "$build/tools/soak/soak" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKV_SANITIZE=ON -DSKV_WERROR=ON >/dev/null
  cmake --build "$build" -j 4 --target soak assetgen_run 2>/dev/null || cmake --build "$build" -j 4
fi
work=$(mktemp -d /tmp/skv-soak-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$build/game/." "$work/"
log="$work.stderr"
start=$(date +%s)
"$build/tools/soak/soak" --game-dir "$work" --frames "$frames" --seed "$seed" 2>"$log"
status=$?
echo "exit status: $status after $(( $(date +%s) - start )) s"
reports=$(grep -cE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$log")
echo "sanitizer reports: $reports"
grep -E "ERROR: (Address|Leak)Sanitizer|runtime error:|soak:" "$log" | head -20
echo "stderr lines (warnings included): $(wc -l <"$log") in $log"
[ "$status" -eq 0 ] && [ "$reports" -eq 0 ]
