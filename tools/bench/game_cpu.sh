#!/usr/bin/env bash
# game_cpu.sh: the processor time the real game takes on each of its
# screens, in % of one core, under a virtual X server (Xvfb), driven by
# xdotool. Several game folders run side by side, each on a display of its
# own, through the same keys at the same moments, so a busy machine weighs
# on all of them alike.
#   tools/bench/game_cpu.sh [--seconds N] [--size WxH] GAME_DIR [GAME_DIR...]
# Without --size the game plays in its 640 x 480 window on a 1024 x 768
# screen; with it, full screen on a screen of that size.
# Prints one JSON line per game folder: title, the title's quit question,
# play (the first room, the hero standing), the quit question in play and
# wait mode, each measured over N seconds (default 10) from utime + stime
# of the process (every thread).
set -euo pipefail

seconds=10
size=""
games=()
while [ $# -gt 0 ]; do
  case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    *) games+=("$1"); shift ;;
  esac
done
usage="usage: game_cpu.sh [--seconds N] [--size WxH] GAME_DIR [GAME_DIR...]"
[ ${#games[@]} -gt 0 ] || { echo "$usage" >&2; exit 2; }
[[ $seconds =~ ^[0-9]+$ ]] || { echo "$usage" >&2; exit 2; }
screen=1024x768
windowed=1
if [ -n "$size" ]; then
  [[ $size =~ ^[0-9]+x[0-9]+$ ]] || { echo "$usage" >&2; exit 2; }
  screen=$size
  windowed=0
fi
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "game_cpu.sh: $tool is needed" >&2; exit 2; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# One game folder: its own X server and a copy of the folder, so that the
# state files it writes stay out of the original. Every phase is written
# to $out as "name percent".
runGame() {
  local i=$1 dir=$2 out=$3
  local copy=$work/game$i
  cp -r "$dir/." "$copy/"
  exec 5>"$work/display$i"
  Xvfb -displayfd 5 -screen 0 "${screen}x24" >/dev/null 2>&1 &
  local xvfb=$!
  exec 5>&-
  local display=""
  for _ in $(seq 50); do
    display=$(cat "$work/display$i")
    [ -n "$display" ] && break
    sleep 0.1
  done
  export DISPLAY=:$display
  SDL_AUDIODRIVER=dummy SKV_WINDOWED=$windowed "$copy/skarvonel" >"$work/log$i" 2>&1 &
  local game=$!
  # Whatever ends this run (a key sent to a window that went away ends it
  # at once), the game and its X server end with it.
  trap "kill $game $xvfb 2>/dev/null || true" EXIT
  # The window is looked for once start-up is over: a renderer's start may
  # make the window anew.
  sleep 4                      # start-up and the first loading screen
  local window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name Skarvonel 2>/dev/null | tail -1) || true
    [ -n "$window" ] && break
    sleep 0.1
  done
  key() { xdotool key --window "$window" "$@"; }
  measure() {
    local a b t0 t1
    a=$(ticks $game); t0=$(date +%s.%N)
    sleep "$seconds"
    b=$(ticks $game); t1=$(date +%s.%N)
    awk -v name="$1" -v ticks="$((b - a))" -v hz="$hz" -v t0="$t0" -v t1="$t1" \
      'BEGIN { printf "%s %.1f\n", name, 100 * ticks / hz / (t1 - t0) }' >>"$out"
  }
  measure title
  key Escape; sleep 1
  measure title_question
  key n; sleep 1
  xdotool keydown --window "$window" space; sleep 0.3; xdotool keyup --window "$window" space
  sleep 5                      # the loading screen and the arrival
  measure play
  key Escape; sleep 1
  measure play_question
  key n; sleep 1
  key F5; sleep 1
  measure wait_mode
  kill $game $xvfb 2>/dev/null || true
  wait $game $xvfb 2>/dev/null || true
}

i=0
for dir in "${games[@]}"; do
  runGame $i "$dir" "$work/cpu$i" &
  pids+=($!)
  i=$((i + 1))
done
wait "${pids[@]}"
pids=()

i=0
for dir in "${games[@]}"; do
  line="{\"game\":\"$dir\",\"screen\":\"${size:-640x480 window}\""
  while read -r name pct; do line+=",\"${name}_pct\":$pct"; done <"$work/cpu$i"
  echo "$line}"
  i=$((i + 1))
done
