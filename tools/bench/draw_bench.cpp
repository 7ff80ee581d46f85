// draw_bench: the game's sprite drawing against SDL_BlitSurface on one busy
// draw list made from the game's own sheets; checks that both pictures are
// the same and prints both times and their ratio as one JSON line.
//   draw_bench GAME_DIR [ROUNDS]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "assets/asset_manifest.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"

namespace {

struct Draw {
  int32_t image;
  int x, y, frame;
};

// One SDL surface per frame: the frame's RGB565 pixels, its see-through
// pixels set to a colour key that no solid pixel of the frame uses, RLE on.
SDL_Surface* surfaceOf(const plat::Image& im, int frame) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, im.width, im.height, 16, SDL_PIXELFORMAT_RGB565);
  if (!s) return nullptr;
  const std::vector<uint16_t>& colour = im.rgb565[size_t(frame)];
  const std::vector<uint8_t>& solid = im.solid[size_t(frame)];
  std::vector<bool> used(65536, false);
  for (size_t i = 0; i < colour.size(); ++i)
    if (solid[i]) used[colour[i]] = true;
  uint16_t key = 0xF81F;
  while (used[key]) ++key;
  for (int y = 0; y < im.height; ++y) {
    auto* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
    for (int x = 0; x < im.width; ++x) {
      const size_t i = size_t(y) * size_t(im.width) + size_t(x);
      row[x] = solid[i] ? colour[i] : key;
    }
  }
  SDL_SetColorKey(s, SDL_TRUE, key);
  SDL_SetSurfaceRLE(s, 1);
  return s;
}

// Every layer of every cell with frames spread over the sheets, the hero,
// the black frame round the grid, the HUD, and sprites cut by each edge.
std::vector<Draw> busyList(plat::Platform& p) {
  auto load = [&](const assets::Picture& f) {
    return f.frames == 1 ? p.LoadImage(f.path) : p.LoadAnimImage(f.path, f.frameW, f.frameH, 0, f.frames);
  };
  const int32_t tab = load(assets::pic::tab1);
  const int32_t tab3 = load(assets::pic::plane2);
  const int32_t tab4 = load(assets::pic::tab4);
  const int32_t tab5 = load(assets::pic::tab5);
  const int32_t hero = load(assets::heroPicture(1));
  const int32_t black = load(assets::pic::tile_black);
  const int32_t gauge = load(assets::pic::qd_indicator);
  const int32_t segment = load(assets::pic::qd_indicator_green);
  const int32_t chip = load(assets::pic::qd_chip);
  for (int32_t h : {tab, tab3, tab4, tab5, hero, black, gauge, segment, chip}) {
    if (h == 0) {
      std::fprintf(stderr, "draw_bench: the game folder lacks a sheet\n");
      std::exit(1);
    }
  }
  std::vector<Draw> list;
  const int32_t layers[4] = {tab, tab3, tab4, tab5};
  for (int layer = 0; layer < 4; ++layer) {
    for (int c = 1; c <= 104; ++c) {
      list.push_back(
          {layers[layer], 48 * ((c - 1) % 13), 48 + 48 * ((c - 1) / 13), (c * 7 + layer * 13) % 64});
    }
  }
  list.push_back({hero, 300, 250, 0});
  for (int x = 0; x <= 576; x += 48) list.push_back({black, x, 0, 0});
  for (int x = 0; x <= 576; x += 48) list.push_back({black, x, 432, 0});
  for (int y = 0; y <= 432; y += 48) list.push_back({black, 624, y, 0});
  for (int y = 0; y <= 432; y += 48) list.push_back({black, -48, y, 0});
  list.push_back({gauge, 20, 450, 0});
  for (int k = 0; k < 6; ++k) list.push_back({segment, 22 + 16 * k, 450, 0});
  list.push_back({chip, 120, 430, 0});
  list.push_back({chip, 145, 430, 0});
  // Cut by the left, right, top and bottom edges and by two corners.
  list.push_back({tab4, -20, 100, 5});
  list.push_back({tab4, 610, 200, 6});
  list.push_back({tab3, 200, -30, 9});
  list.push_back({tab3, 300, 460, 10});
  list.push_back({hero, -10, -10, 0});
  list.push_back({hero, 620, 470, 0});
  return list;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: draw_bench GAME_DIR [ROUNDS]\n");
    return 2;
  }
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2000;
  plat::Platform p(std::make_unique<plat::HeadlessBackend>(), argv[1]);
  const std::vector<Draw> list = busyList(p);

  std::map<std::pair<int32_t, int>, SDL_Surface*> surfaces;
  for (const Draw& d : list) {
    auto& s = surfaces[{d.image, d.frame}];
    if (!s) s = surfaceOf(*p.image(d.image), d.frame);
    if (!s) {
      std::fprintf(stderr, "draw_bench: %s\n", SDL_GetError());
      return 1;
    }
  }
  SDL_Surface* screen =
      SDL_CreateRGBSurfaceWithFormat(0, plat::kScreenW, plat::kScreenH, 16, SDL_PIXELFORMAT_RGB565);
  if (!screen) {
    std::fprintf(stderr, "draw_bench: %s\n", SDL_GetError());
    return 1;
  }
  std::vector<std::pair<SDL_Surface*, SDL_Rect>> sdlList;
  for (const Draw& d : list) sdlList.push_back({surfaces[{d.image, d.frame}], SDL_Rect{d.x, d.y, 0, 0}});

  auto drawGame = [&] {
    for (const Draw& d : list) p.DrawImage(d.image, d.x, d.y, d.frame);
  };
  auto drawSdl = [&] {
    for (auto& [s, at] : sdlList) {
      SDL_Rect r = at;  // SDL writes the clipped rectangle back
      SDL_BlitSurface(s, nullptr, screen, &r);
    }
  };
  using Clock = std::chrono::steady_clock;
  auto timed = [](auto&& f) {
    const auto t0 = Clock::now();
    f();
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
  };

  // Warm-up (SDL encodes RLE at the first blit), then the two in turn.
  std::vector<double> gameUs, sdlUs;
  for (int r = -10; r < rounds; ++r) {
    p.Cls();
    const double g = timed(drawGame);
    SDL_FillRect(screen, nullptr, 0);
    const double s = timed(drawSdl);
    if (r >= 0) {
      gameUs.push_back(g);
      sdlUs.push_back(s);
    }
  }
  bool identical = true;
  for (int y = 0; y < plat::kScreenH && identical; ++y) {
    const auto* row = reinterpret_cast<const uint16_t*>(static_cast<const uint8_t*>(screen->pixels) +
                                                        size_t(y) * size_t(screen->pitch));
    for (int x = 0; x < plat::kScreenW; ++x) {
      if (row[x] != p.pixel(x, y)) {
        std::fprintf(stderr, "draw_bench: pictures differ at (%d, %d): game %04x, SDL %04x\n", x, y,
                     p.pixel(x, y), row[x]);
        identical = false;
        break;
      }
    }
  }
  const double game = median(gameUs), sdl = median(sdlUs);
  std::printf(
      "{\"sprites\":%zu,\"rounds\":%d,\"game_us\":%.2f,\"sdl_us\":%.2f,\"ratio\":%.3f,\"identical\":%s}\n",
      list.size(), rounds, game, sdl, game / sdl, identical ? "true" : "false");
  for (auto& [key, s] : surfaces) SDL_FreeSurface(s);
  SDL_FreeSurface(screen);
  return identical ? 0 : 1;
}
