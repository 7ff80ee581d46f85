#!/usr/bin/env bash
# End-to-end: the real game full screen on a large virtual screen (Xvfb,
# which draws on the processor, as a machine without a graphics card does).
# A screenshot of the screen at the title must equal the headless picture
# of the title scaled by the largest whole factor, centred, black around it.
# usage: fullscreen_test.sh GAME_BINARY REPLAY_BINARY
set -u
binary=$1
replay=$2
# 2560 x 1600: scale 3 (an odd factor), borders on all four sides.
screen_w=2560
screen_h=1600
scale=3
for tool in xvfb-run xdotool import compare convert; do
  command -v $tool >/dev/null || {
    echo "fullscreen test needs $tool (Debian packages xvfb, xdotool, imagemagick)" >&2
    exit 1
  }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game_dir=$(dirname "$binary")

# The title's first picture, headless: it stands from frame 101 to 550.
cp -r "$game_dir"/. "$work/headless"/
"$replay" --game-dir "$work/headless" --frames 200 --shot "200:$work/title.png" >/dev/null || {
  echo "the replay tool could not make the title picture" >&2
  exit 1
}
convert "$work/title.png" -sample $((scale * 100))% -background black -gravity center \
  -extent ${screen_w}x${screen_h} "$work/expected.png"

cp -r "$game_dir"/. "$work/game"/
cat > "$work/drive.sh" <<'DRIVE'
set -u
game=$1
work=$2
SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "$game" &
pid=$!
win=""
for _ in $(seq 1 100); do
  win=$(xdotool search --onlyvisible --name Skarvonel 2>/dev/null | head -n 1)
  [ -n "$win" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "game ended before its window showed" >&2; wait "$pid"; exit 77; }
  sleep 0.1
done
[ -n "$win" ] || { echo "no game window" >&2; kill "$pid"; exit 1; }
# The loading screen comes first; a slow machine shows the title later,
# never differently: look until the title shows or 60 s have passed.
differ=""
for _ in $(seq 1 120); do
  kill -0 "$pid" 2>/dev/null || { echo "game ended at its title" >&2; exit 1; }
  import -window root "$work/shot.png" 2>/dev/null
  differ=$(compare -metric AE "$work/shot.png" "$work/expected.png" null: 2>&1)
  [ "$differ" = 0 ] && break
  sleep 0.5
done
kill "$pid"
wait "$pid" 2>/dev/null
if [ "$differ" != 0 ]; then
  echo "the screen never showed the title scaled: $differ pixels differ in the last screenshot" >&2
  exit 1
fi
echo "the screen shows the title scaled by 3, centred, black around it"
DRIVE
# A server that did not come up (two servers raced for one display number)
# is not the game's fault: try again on a fresh server.
for attempt in 1 2 3; do
  xvfb-run -a -s "-screen 0 ${screen_w}x${screen_h}x24" bash "$work/drive.sh" "$work/game/$(basename "$binary")" "$work"
  status=$?
  [ "$status" = 77 ] || exit "$status"
  echo "no X server for the game (attempt $attempt), trying again" >&2
  sleep 1
done
exit 1
