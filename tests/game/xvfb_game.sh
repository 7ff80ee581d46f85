# Shared by the end-to-end tests that run the real game under Xvfb; sourced.

# start_game BINARY: starts the game (no sound device, no leak report at its
# end) and waits for its window. Sets `pid` and `win`. Exit status 77 when
# the game ended before its window showed (no X server for it), 1 when no
# window came.
start_game() {
  SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "$1" &
  pid=$!
  win=""
  for _ in $(seq 1 100); do
    win=$(xdotool search --onlyvisible --name Skarvonel 2>/dev/null | head -n 1)
    [ -n "$win" ] && return 0
    kill -0 "$pid" 2>/dev/null || { echo "game ended before its window showed" >&2; wait "$pid"; exit 77; }
    sleep 0.1
  done
  echo "no game window" >&2
  kill "$pid"
  exit 1
}

# on_xvfb SCREEN SCRIPT ARGS...: runs `bash SCRIPT ARGS...` on a fresh X
# server with one screen of SCREEN (WxHxDEPTH) and exits with its status. A
# server that did not come up (two servers raced for one display number,
# status 77) is not the game's fault: it tries again on a fresh server.
on_xvfb() {
  local screen=$1 status attempt
  shift
  for attempt in 1 2 3; do
    xvfb-run -a -s "-screen 0 $screen" bash "$@"
    status=$?
    [ "$status" = 77 ] || exit "$status"
    echo "no X server for the game (attempt $attempt), trying again" >&2
    sleep 1
  done
  exit 1
}
