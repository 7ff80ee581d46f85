#!/usr/bin/env bash
# Installs what is missing (Debian, as root), builds, then plays or tests.
#   bash tools/setup.sh play   build the game folder and start the game
#   bash tools/setup.sh test   build with sanitizers and run every test
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
packages=(g++ cmake ninja-build pkg-config libsdl2-dev libpng-dev libvorbis-dev libogg-dev)
case "$mode" in
  play) ;;
  test) packages+=(libgtest-dev imagemagick xvfb xauth xdotool clang-format) ;;
  *) echo "usage: bash tools/setup.sh play|test" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

jobs=$(nproc)
if [ "$mode" = play ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKV_TESTS=OFF
  cmake --build build -j "$jobs"
  exec ./build/game/skarvonel
fi

# Every C++ file as .clang-format lays it out (clang-format -i on a file mends it).
find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKV_SANITIZE=ON -DSKV_WERROR=ON
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"
