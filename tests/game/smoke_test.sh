#!/usr/bin/env bash
# End-to-end: the real binary with its SDL backend under Xvfb. Waits for the
# title, holds Space for a new game, waits for play, presses F12 and expects
# exit status 0. Real key events through the real backend.
# usage: smoke_test.sh GAME_BINARY [SCREENSHOT.png]
set -u
binary=$1
shot=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "smoke test needs xvfb-run and xdotool (Debian packages xvfb and xdotool)" >&2
  exit 1
fi

# The game writes its state files into its own folder: run a copy.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$(dirname "$binary")"/. "$work"/
rm -rf "$work"/level_zatichki*/* "$work"/save/*

cat > "$work/drive.sh" <<'DRIVE'
set -u
source "$1"
game=$2
shot=$3
start_game "$game"
xdotool windowfocus --sync "$win" 2>/dev/null || true
# Space starts a new game only at the title and F12 ends only in play; a
# key that comes too early is ignored or stays counted, so repeat the pair
# until the game ends (a slow machine needs more rounds, never a new rule).
sleep 2
for round in $(seq 1 30); do
  kill -0 "$pid" 2>/dev/null || break
  xdotool keydown space; sleep 0.4; xdotool keyup space
  sleep 2
  if [ "$round" = 1 ] && [ -n "$shot" ]; then import -window root "$shot" 2>/dev/null; fi
  xdotool key F12
  for _ in $(seq 1 20); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
done
if kill -0 "$pid" 2>/dev/null; then echo "game did not end on F12" >&2; kill -9 "$pid"; exit 1; fi
wait "$pid"
status=$?
echo "game exited with status $status"
exit $status
DRIVE
source "$here/xvfb_game.sh"
on_xvfb 1024x768x24 "$work/drive.sh" "$here/xvfb_game.sh" "$work/$(basename "$binary")" "$shot"
