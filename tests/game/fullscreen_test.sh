#!/usr/bin/env bash
# End-to-end: the real game full screen on a large virtual screen (Xvfb,
# which draws on the processor, as a machine without a graphics card does).
# A screenshot of the screen at the title must equal the headless picture
# of the title scaled by the largest whole factor, centred, black around it.
# usage: fullscreen_test.sh GAME_BINARY REPLAY_BINARY
set -u
binary=$1
replay=$2
here=$(cd "$(dirname "$0")" && pwd)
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
source "$1"
game=$2
work=$3
start_game "$game"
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
source "$here/xvfb_game.sh"
on_xvfb ${screen_w}x${screen_h}x24 "$work/drive.sh" "$here/xvfb_game.sh" "$work/game/$(basename "$binary")" "$work"
