#!/usr/bin/env bash
# End-to-end: the real binary with its SDL backend under Xvfb. Waits for the
# title, holds Space for a new game, waits for play, presses F12 and expects
# exit status 0. Real key events through the real backend.
# usage: smoke_test.sh GAME_BINARY [SCREENSHOT.png]
set -u
binary=$1
shot=${2:-}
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
game=$1
shot=$2
SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "$game" &
pid=$!
win=""
for _ in $(seq 1 100); do
  win=$(xdotool search --onlyvisible --name Skarvonel 2>/dev/null | head -n 1)
  [ -n "$win" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "game ended before its window showed" >&2; wait "$pid"; exit 1; }
  sleep 0.1
done
[ -n "$win" ] || { echo "no game window" >&2; kill "$pid"; exit 1; }
xdotool windowfocus --sync "$win" 2>/dev/null || true
sleep 3          # the first loading screen: 100 frames
xdotool keydown space; sleep 0.3; xdotool keyup space
sleep 4          # loading screen and the first game pass
[ -n "$shot" ] && import -window root "$shot" 2>/dev/null
kill -0 "$pid" 2>/dev/null || { echo "game ended before F12" >&2; wait "$pid"; exit 1; }
xdotool key F12
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then echo "game did not end on F12" >&2; kill -9 "$pid"; exit 1; fi
wait "$pid"
status=$?
echo "game exited with status $status"
exit $status
DRIVE
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/drive.sh" "$work/$(basename "$binary")" "$shot"
