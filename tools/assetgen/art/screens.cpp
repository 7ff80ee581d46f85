// Full-screen pictures: the two titles, the loading band and its flicker, the
// saved-game note, the two quit questions and the pattern tiled behind them.
// Text is the game's own 8 x 16 font, scaled up by whole pixels for titles.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace art {
namespace {

// Every full-screen picture is this size; starSky and base loop over kW and kH rather than the
// canvas's own size, so they only suit a canvas at least this large.
constexpr int kW = 640, kH = 480;
// Both pictures are shown on the title screen and on the next-world title,
// so every word on them must hold on both: Space plays (a new game, or the
// next world), F3 loads only before a game, Esc asks to quit the program.
const char* const kPrompt = "Space: play   F3 before a game: load   Esc: quit";
const char* const kControls = "Left, Right: walk   Up: jump   Space: fire   Down: use";

// Nearest-neighbour enlargement: each destination pixel reads the source pixel at its coordinates
// divided by s, so with s = 2 the destination pixels (4..5, 2..3) all copy source pixel (2, 1).
Canvas scaled(const Canvas& src, int s) {
  Canvas c(src.w() * s, src.h() * s);
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) c.set(x, y, src.get(x / s, y / s));
  return c;
}

// The left edge is half the leftover width, rounded down: a 100-pixel line on a 640-pixel canvas
// starts at x 270; with an odd leftover the extra pixel falls on the right.
void centered(Canvas& c, std::string_view text, int y, Rgba col, int scale = 1) {
  drawLabel(c, text, (c.w() - textWidth(text, scale)) / 2, y, col, scale);
}

// A dark panel with a bevelled steel rim.
void panel(Canvas& c, int x, int y, int w, int h) {
  c.rect(x, y, w, h, pal::kSlate[0]);
  // The dither starts two pixels in, so the outer ink frame and the one-pixel bevel drawn next
  // keep a plain border to sit on.
  for (int j = y + 2; j < y + h - 2; ++j)
    for (int i = x + 2; i < x + w - 2; ++i)
      if (dither(i, j, 3)) c.set(i, j, pal::kSlate[1]);
  c.frame(x, y, w, h, pal::kInk);
  // Light steel on the top and left inner edges and dark steel on the bottom and right make the
  // rim look lit from the top left.
  c.hline(x + 1, x + w - 2, y + 1, pal::kSteel[3]);
  c.vline(x + 1, y + 1, y + h - 2, pal::kSteel[3]);
  c.hline(x + 1, x + w - 2, y + h - 2, pal::kSteel[1]);
  c.vline(x + w - 2, y + 1, y + h - 2, pal::kSteel[1]);
  // A rivet near each corner: one bright pixel with a dark one diagonally below and right of it.
  for (int i : {x + 4, x + w - 7})
    for (int j : {y + 4, y + h - 7}) c.set(i, j, pal::kSteel[4]), c.set(i + 1, j + 1, pal::kSteel[0]);
}

void starSky(Canvas& c, int horizon) {
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // Rows from 0 to the horizon map onto bands 0..4 of the gradient, and the clamp holds band 3
      // beyond that. With horizon 360, row 135 gives t = 1.5: band 1, with a dither amount of 8
      // towards band 2.
      const double t = double(y) / horizon * 4.0;
      int k = std::clamp(int(t), 0, 3);
      if (k < 3 && dither(x, y, int((t - k) * 16))) ++k;
      const Rgba sky[5] = {hex(0x060814), hex(0x0e1028), hex(0x1a1840), hex(0x2c1e4c), hex(0x3a2450)};
      c.set(x, y, sky[std::min(k, 4)]);
      // Stars come from fixed-seed noise, so each run places them alike, and only above the
      // horizon: the rarest values are white, the next rarest pale blue.
      const double n = noise01(x, y, 900);
      if (y < horizon && n > 0.9985)
        c.set(x, y, pal::kWhite);
      else if (y < horizon && n > 0.996)
        c.set(x, y, pal::kBlue[3]);
    }
}

void planet(Canvas& c, int cx, int cy, int r) {
  for (int y = cy - r; y <= cy + r; ++y)
    for (int x = cx - r; x <= cx + r; ++x) {
      const double dx = x - cx, dy = y - cy;
      if (dx * dx + dy * dy > r * r) continue;
      // Brightness falls away from the top left (the -dx - dy term) and is broken into horizontal
      // bands by noise sampled at three times the y rate. At the centre lit is 0.45 plus noise, so
      // shade 1 dithered towards 2.
      const double lit = (-dx - dy) / (1.6 * r) + 0.45 + (valueNoise(x, y * 3, 14, 4) - 0.5) * 0.25;
      int k = std::clamp(int(lit * 4), 0, 4);
      if (k < 4 && dither(x, y, int((lit * 4 - k) * 16))) ++k;
      c.set(x, y, pal::kPurple[std::clamp(k, 0, 4)]);
    }
  // A thin ring in front of the planet.
  for (double a = 0; a < 6.2832; a += 0.002) {
    // The ring is an ellipse 1.7 r wide and 0.28 r tall, shifted 0.1 r down; for the title's r =
    // 56 at cx 540 it reaches x 635, just inside the screen.
    const int x = int(cx + r * 1.7 * std::cos(a)), y = int(cy + r * 0.28 * std::sin(a) + r * 0.1);
    // Points with negative sine lie on the upper, far half of the ring; those over the disc are
    // skipped so the planet hides them.
    if (std::sin(a) < 0 && (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r) continue;
    c.set(x, y, pal::kSand[4]);
    c.set(x, y + 1, pal::kSand[2]);
  }
}

// A skyline of base buildings with lit windows.
void base(Canvas& c, int ground) {
  for (int k = 0; k < 14; ++k) {
    // Fixed hash seeds give the same skyline each run: widths 30..79, heights 30..119, left edges
    // -20..619. Later buildings overdraw earlier ones.
    const int w = 30 + int(hash3(k, 0, 5) % 50), h = 30 + int(hash3(k, 1, 5) % 90);
    const int x = int(hash3(k, 2, 5) % kW) - 20;
    c.rect(x, ground - h, w, h, pal::kSlate[1]);
    c.hline(x, x + w - 1, ground - h, pal::kSlate[3]);
    // Window slots every 7 by 8 pixels; a third of them are lit, three in four of those yellow and
    // the rest cyan.
    for (int wy = ground - h + 6; wy < ground - 6; wy += 8)
      for (int wx = x + 4; wx < x + w - 4; wx += 7)
        if (hash3(wx, wy, 6) % 3 == 0)
          c.rect(wx, wy, 3, 3, hash3(wx, wy, 7) % 4 ? pal::kYellow[3] : pal::kCyan[3]);
  }
  // A mast every 48 pixels, 60..89 tall, with a red light one pixel above its top.
  for (int x = 0; x < kW; x += 48) {
    const int h = 60 + int(hash3(x, 3, 5) % 30);
    c.rect(x + 20, ground - h, 4, h, pal::kSlate[2]);
    c.set(x + 21, ground - h - 1, pal::kRed[4]);
  }
  // The ground is filled after the buildings; each building rect ends at row ground - 1, so the
  // steel line marks the row they stand on.
  for (int y = ground; y < kH; ++y)
    for (int x = 0; x < kW; ++x) c.set(x, y, dither(x, y, 6) ? pal::kSlate[0] : hex(0x0c0e18));
  c.hline(0, kW - 1, ground, pal::kSteel[2]);
}

Canvas title1(const ArtSet& set) {
  Canvas c(kW, kH);
  // The sky comes first because it writes every pixel; planet and then base draw over it, so
  // buildings may cover the planet's lower edge.
  starSky(c, 360);
  planet(c, 540, 262, 56);
  base(c, 392);
  drawTitleText(c, "SKARVONEL", (kW - textWidth("SKARVONEL", 7)) / 2, 26, 7, pal::kOrange);
  centered(c, "an expedition into the deep stations", 152, pal::kCyan[4]);
  centered(c, "three chips open each world's exit", 174, pal::kGreen[4]);
  c.blit(scaled(frameOf(find(set, assets::heroPicture(1)), 0), 2), 60, 392 - 168);
  panel(c, 50, 404, 540, 68);
  centered(c, kControls, 414, pal::kSteel[4]);
  centered(c, kPrompt, 442, pal::kYellow[4]);
  return c;
}

Canvas title2(const ArtSet& set) {
  Canvas c(kW, kH);
  // A station corridor built from the game's own tiles.
  const Picture& tiles = find(set, assets::pic::tab1);
  // Rows are chosen by height: y 0 takes frame 2 as the ceiling, y 48 frame 46 (a backdrop shaded
  // at its top), y 336 frame 1 as the floor surface, lower rows frame 0, and the rest one of
  // backdrops 22..24 picked by hash.
  for (int y = 0; y < kH; y += 48)
    for (int x = 0; x < kW; x += 48) {
      int k = 22 + int(hash3(x, y, 3) % 3);
      if (y == 336)
        k = 1;
      else if (y > 336)
        k = 0;
      else if (y == 0)
        k = 2;
      else if (y == 48)
        k = 46;
      c.blit(frameOf(tiles, k), x, y);
    }
  // These lookups read pictures that addTiles, addWeapons and other generators put into the set,
  // so those must run before addScreens.
  const Picture& objects = find(set, assets::pic::plane2);
  // Objects stand at y 288, one 48-pixel row above the floor row at 336.
  c.blit(frameOf(objects, 1), 48, 288);
  c.blit(frameOf(objects, 7), 336, 288);
  c.blit(frameOf(objects, 3), 528, 288);
  c.blit(frameOf(find(set, assets::pic::tab4), 4), 430, 288);
  c.blit(frameOf(find(set, assets::heroPicture(9)), 0), 160, 252);
  c.blit(frameOf(find(set, assets::pic::weapon1), 2), 210, 292);
  c.blit(frameOf(find(set, assets::pic::tab5), 4), 0, 288);
  c.blit(frameOf(find(set, assets::pic::tab5), 3), 240, 288);
  panel(c, 60, 70, 520, 190);
  drawTitleText(c, "SKARVONEL", (kW - textWidth("SKARVONEL", 3)) / 2, 80, 3, pal::kOrange);
  const char* lines[] = {"Left, Right: walk     Up: jump     Space: fire",
                         "Hold Down on a teleporter or an open exit", "Take three chips to open the exit",
                         "F2 in play: save the last checkpoint", "Twelve worlds lead to the journey's end"};
  // The third line, about the chips, is green like the chips line on the first title.
  for (int k = 0; k < 5; ++k) centered(c, lines[k], 140 + k * 22, k == 2 ? pal::kGreen[4] : pal::kSteel[4]);
  panel(c, 50, 420, 540, 40);
  centered(c, kPrompt, 432, pal::kYellow[4]);
  return c;
}

// The loading band, drawn at y 320 over black; the flicker lands at (523, 321).
Canvas loading() {
  Canvas c(kW, 96);
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < kW; ++x) c.set(x, y, dither(x, y, 3) ? pal::kSlate[1] : pal::kSlate[0]);
  c.hline(0, kW - 1, 0, pal::kSteel[3]);
  c.hline(0, kW - 1, 95, pal::kSteel[1]);
  // Diagonal hazard stripes: the colour flips whenever (x + y) / 6 changes parity; at row 84, x 0
  // gives 14 (yellow) and x 6 gives 15 (ink).
  for (int x = 0; x < kW; ++x)
    for (int y = 84; y < 92; ++y) c.set(x, y, ((x + y) / 6) % 2 ? pal::kInk : pal::kYellow[2]);
  drawTitleText(c, "LOADING", 40, 22, 3, pal::kCyan);
  // The socket of the flicker lamp: the flicker covers it at (523, 1).
  c.rect(521, 0, 100, 34, pal::kInk);
  c.frame(520, 0, 102, 35, pal::kSteel[2]);
  for (int k = 0; k < 4; ++k) c.rect(527 + k * 23, 6, 18, 22, pal::kSlate[1]);
  drawText(c, "LINK", 555, 40, pal::kSteel[3]);
  return c;
}

Canvas loadingFlicker() {
  // Four bars of a rising meter: bar k keeps only rows from 27 - 5(k + 1) down to 26, so bars 0..2
  // are 5, 10 and 15 rows high, and bar 3, forced full, fills rows 5..26.
  Canvas c(96, 30);
  for (int k = 0; k < 4; ++k) {
    const int x = 4 + k * 23;
    for (int y = 5; y < 27; ++y)
      for (int i = x; i < x + 18; ++i) {
        const bool top = y < 5 + (k + 1) * 5;
        Rgba col = pal::kCyan[3];
        if (!top && y < 10) col = pal::kCyan[2];
        // Later tests win, so the top row and left column are brightest, the bottom row and right
        // column darkest, and the bottom-left pixel takes the dark shade.
        if (y == 5 || i == x) col = pal::kCyan[4];
        if (y == 26 || i == x + 17) col = pal::kCyan[1];
        if (y >= 27 - (k + 1) * 5 || k == 3) c.set(i, y, col);
      }
  }
  c.rect(0, 0, 96, 2, pal::kCyan[2]);
  return c;
}

Canvas savedNote() {
  Canvas c(176, 30);
  panel(c, 0, 0, 176, 30);
  // A small disk.
  c.rect(8, 7, 16, 16, pal::kBlue[2]);
  c.frame(8, 7, 16, 16, pal::kInk);
  c.rect(11, 8, 10, 5, pal::kSteel[4]);
  c.rect(11, 16, 10, 6, pal::kSteel[2]);
  drawLabel(c, "GAME SAVED", 36, 7, pal::kGreen[4]);
  return c;
}

Canvas question(int w, std::string_view text) {
  // The height is fixed at 80 and the width comes from the caller, so the panel fills the frame
  // exactly.
  Canvas c(w, 80);
  panel(c, 0, 0, w, 80);
  centered(c, text, 16, pal::kWhite, 1);
  const std::string keys = "Y: yes      N: no";
  centered(c, keys, 46, pal::kYellow[4]);
  return c;
}

Canvas mesh() {
  // A 4 x 4 checker: only pixels with even x + y are set, all ink except a slate pixel at (0, 0);
  // the odd pixels are left as the new canvas has them.
  Canvas c(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      if ((x + y) % 2 == 0) c.set(x, y, (x == 0 && y == 0) ? pal::kSlate[1] : pal::kInk);
  return c;
}

}  // namespace

void addScreens(ArtSet& set) {
  Canvas t1 = title1(set), t2 = title2(set);
  addSingle(set, assets::pic::skarvonel, std::move(t1));
  addSingle(set, assets::pic::skarvonel2, std::move(t2));
  addSingle(set, assets::pic::load1, loading());
  addSingle(set, assets::pic::load2, savedNote());
  addSingle(set, assets::pic::load3, loadingFlicker());
  // Each question takes the frame width declared for its asset, so the canvas width matches that
  // picture's frame.
  addSingle(set, assets::pic::exit, question(assets::pic::exit.frameW, "Quit to the title screen?"));
  addSingle(set, assets::pic::exit2, question(assets::pic::exit2.frameW, "Quit SKARVONEL?"));
  addSingle(set, assets::pic::tile_setka, mesh());
}

}  // namespace art
