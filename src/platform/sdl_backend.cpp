// The SDL2 backend: display, 60 Hz pacing, keyboard and mouse events, and
// the audio device that plays the mixer. The only file that includes SDL.
#include "platform/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sys/prctl.h>
#include <time.h>
#endif

#include "platform/input.h"
#include "platform/mixer.h"
#include "platform/platform.h"
#include "platform/scaler.h"

namespace plat {

namespace {

// Keys by physical position: SDL scancode to Windows virtual-key code.
struct KeyPair {
  SDL_Scancode scancode;
  uint8_t vk;
};

// clang-format off
constexpr KeyPair kKeyPairs[] = {
    {SDL_SCANCODE_BACKSPACE, 8}, {SDL_SCANCODE_TAB, 9}, {SDL_SCANCODE_RETURN, 13},
    {SDL_SCANCODE_KP_ENTER, 13}, {SDL_SCANCODE_PAUSE, 19}, {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_ESCAPE, 27}, {SDL_SCANCODE_SPACE, 32}, {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, 34}, {SDL_SCANCODE_END, 35}, {SDL_SCANCODE_HOME, 36}, {SDL_SCANCODE_LEFT, 37},
    {SDL_SCANCODE_UP, 38}, {SDL_SCANCODE_RIGHT, 39}, {SDL_SCANCODE_DOWN, 40},
    {SDL_SCANCODE_PRINTSCREEN, 44}, {SDL_SCANCODE_INSERT, 45}, {SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_0, 48}, {SDL_SCANCODE_1, 49}, {SDL_SCANCODE_2, 50}, {SDL_SCANCODE_3, 51},
    {SDL_SCANCODE_4, 52}, {SDL_SCANCODE_5, 53}, {SDL_SCANCODE_6, 54}, {SDL_SCANCODE_7, 55},
    {SDL_SCANCODE_8, 56}, {SDL_SCANCODE_9, 57}, {SDL_SCANCODE_A, 65}, {SDL_SCANCODE_B, 66},
    {SDL_SCANCODE_C, 67}, {SDL_SCANCODE_D, 68}, {SDL_SCANCODE_E, 69}, {SDL_SCANCODE_F, 70},
    {SDL_SCANCODE_G, 71}, {SDL_SCANCODE_H, 72}, {SDL_SCANCODE_I, 73}, {SDL_SCANCODE_J, 74},
    {SDL_SCANCODE_K, 75}, {SDL_SCANCODE_L, 76}, {SDL_SCANCODE_M, 77}, {SDL_SCANCODE_N, 78},
    {SDL_SCANCODE_O, 79}, {SDL_SCANCODE_P, 80}, {SDL_SCANCODE_Q, 81}, {SDL_SCANCODE_R, 82},
    {SDL_SCANCODE_S, 83}, {SDL_SCANCODE_T, 84}, {SDL_SCANCODE_U, 85}, {SDL_SCANCODE_V, 86},
    {SDL_SCANCODE_W, 87}, {SDL_SCANCODE_X, 88}, {SDL_SCANCODE_Y, 89}, {SDL_SCANCODE_Z, 90},
    {SDL_SCANCODE_LGUI, 91}, {SDL_SCANCODE_RGUI, 92}, {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_KP_0, 96}, {SDL_SCANCODE_KP_1, 97}, {SDL_SCANCODE_KP_2, 98}, {SDL_SCANCODE_KP_3, 99},
    {SDL_SCANCODE_KP_4, 100}, {SDL_SCANCODE_KP_5, 101}, {SDL_SCANCODE_KP_6, 102}, {SDL_SCANCODE_KP_7, 103},
    {SDL_SCANCODE_KP_8, 104}, {SDL_SCANCODE_KP_9, 105}, {SDL_SCANCODE_KP_MULTIPLY, 106},
    {SDL_SCANCODE_KP_PLUS, 107}, {SDL_SCANCODE_KP_MINUS, 109}, {SDL_SCANCODE_KP_PERIOD, 110},
    {SDL_SCANCODE_KP_DIVIDE, 111}, {SDL_SCANCODE_F1, 112}, {SDL_SCANCODE_F2, 113}, {SDL_SCANCODE_F3, 114},
    {SDL_SCANCODE_F4, 115}, {SDL_SCANCODE_F5, 116}, {SDL_SCANCODE_F6, 117}, {SDL_SCANCODE_F7, 118},
    {SDL_SCANCODE_F8, 119}, {SDL_SCANCODE_F9, 120}, {SDL_SCANCODE_F10, 121}, {SDL_SCANCODE_F11, 122},
    {SDL_SCANCODE_F12, 123}, {SDL_SCANCODE_NUMLOCKCLEAR, 144}, {SDL_SCANCODE_SCROLLLOCK, 145},
    {SDL_SCANCODE_LSHIFT, 160}, {SDL_SCANCODE_RSHIFT, 161}, {SDL_SCANCODE_LCTRL, 162},
    {SDL_SCANCODE_RCTRL, 163}, {SDL_SCANCODE_LALT, 164}, {SDL_SCANCODE_RALT, 165},
    {SDL_SCANCODE_SEMICOLON, 186}, {SDL_SCANCODE_EQUALS, 187}, {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_MINUS, 189}, {SDL_SCANCODE_PERIOD, 190}, {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_GRAVE, 192}, {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_BACKSLASH, 220},
    {SDL_SCANCODE_NONUSHASH, 220}, {SDL_SCANCODE_RIGHTBRACKET, 221}, {SDL_SCANCODE_APOSTROPHE, 222},
    {SDL_SCANCODE_NONUSBACKSLASH, 226},
};
// clang-format on

constexpr std::array<uint8_t, SDL_NUM_SCANCODES> makeKeyTable() {
  std::array<uint8_t, SDL_NUM_SCANCODES> table{};
  for (const KeyPair& p : kKeyPairs) table[size_t(p.scancode)] = p.vk;
  return table;
}
constexpr std::array<uint8_t, SDL_NUM_SCANCODES> kKeyTable = makeKeyTable();

constexpr double kFrameMs = 1000.0 / 60.0;

double steadyMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
constexpr int kAudioRate = 44100;

// SDL's button numbers: 1 left, 2 middle, 3 right; the game's: 1 left, 2 right, 3 middle.
int gameButton(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 3;
    default:
      return 0;
  }
}

void audioCallback(void* userdata, Uint8* stream, int len) {
  static_cast<Mixer*>(userdata)->mix(reinterpret_cast<int16_t*>(stream), len / 4);
}

class SdlBackend : public Backend {
 public:
  SdlBackend() : mixer_(kAudioRate) {}
  ~SdlBackend() override { shutdown(); }

  bool open(std::string& error) override;
  void hideCursor() override { SDL_ShowCursor(SDL_DISABLE); }
  void present(const uint16_t* rgb565) override;
  void pumpEvents(InputState& in) override;
  void waitEvents(InputState& in) override;
  bool addSound(int32_t sound, const SoundData& data, const std::string&) override {
    return mixer_.addSound(sound, data);
  }
  void playVoice(int32_t sound, int32_t channel) override {
    if (audio_) mixer_.play(sound, channel);
  }
  void stopVoice(int32_t channel) override {
    if (audio_) mixer_.stop(channel);
  }
  FlipTimes lastFlip() const override { return lastFlip_; }
  void shutdown() override;

 private:
  bool createRenderer(bool vsync, std::string& error);
  bool openWindowSurface();
  void drawIntoWindow(const uint16_t* rgb565);
  void showWindow();
  void openAudio();
  void calibrate();
  void waitForTarget();
  void sleepUntil(std::chrono::steady_clock::time_point wake);
  void repaint();
  void handle(const SDL_Event& e, InputState& in);
  void moveMouse(InputState& in, int x, int y);
  double msSince(uint64_t then) const { return double(SDL_GetPerformanceCounter() - then) * 1000.0 / freq_; }

  Mixer mixer_;
  bool videoUp_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  // Where no graphics card draws (see createRenderer), there is no renderer:
  // the game scales the picture into the window's own pixels itself.
  bool onWindowSurface_ = false;
  Scaler scaler_;
  SDL_Surface* surface_ = nullptr;  // the window's pixels as last drawn into
  int surfaceW_ = 0, surfaceH_ = 0;
  void* surfacePixels_ = nullptr;
  Uint32 surfaceFormat_ = SDL_PIXELFORMAT_UNKNOWN;
  bool surfaceStale_ = true;  // the window changed: clear it, place the picture anew
  bool showAll_ = true;       // the next show sends the whole window, borders too
  bool warnedNoPixels_ = false;
  Placement placed_;
  std::vector<SDL_Rect> drawn_;  // the window rectangles drawn since the last show
  // The picture the window's pixels hold.
  std::vector<uint16_t> lastPicture_ = std::vector<uint16_t>(size_t(kScreenW) * kScreenH);
  SDL_AudioDeviceID audio_ = 0;
  bool synced_ = false;
  double freq_ = 1.0;  // performance counter ticks per second
  // Timed pacing: frame `beat_` is due at `start_` + beat_ sixtieths of a second.
  std::chrono::steady_clock::time_point start_;
  int64_t beat_ = 0;
  // How late the last kWakes sleeps woke, and the margin before a due time
  // that is watched on the clock instead of slept.
  static constexpr int kWakes = 120;
  std::array<std::chrono::nanoseconds, kWakes> lateWakes_{};
  int wake_ = 0;
  std::chrono::nanoseconds awake_{std::chrono::milliseconds(2)};
  FlipTimes lastFlip_;
};

bool SdlBackend::open(std::string& error) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display found (SDL: ") + SDL_GetError() + ")";
    SDL_Quit();
    return false;
  }
  videoUp_ = true;
  // With no display, SDL falls back to a driver that draws nowhere; that
  // counts as no display unless the user asked for it by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool nowhere = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (nowhere && !std::getenv("SDL_VIDEODRIVER")) {
    error = "no display found (SDL found only its \"" + std::string(driver) + "\" video driver)";
    shutdown();
    return false;
  }
  freq_ = double(SDL_GetPerformanceFrequency());

  const char* windowed = std::getenv("SKV_WINDOWED");
  const bool inWindow = windowed && std::strcmp(windowed, "1") == 0;
  // The full-screen window is made as large as the desktop from the start:
  // without a window manager (a bare X server) it would keep its first size.
  int width = kScreenW, height = kScreenH;
  SDL_DisplayMode desktop;
  if (!inWindow && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    width = desktop.w;
    height = desktop.h;
  }
  // Full screen is asked for after the window exists: a window created
  // full screen on a bare X server is placed and sized by guesswork.
  window_ = inWindow ? SDL_CreateWindow("Skarvonel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, 0)
                     : SDL_CreateWindow("Skarvonel", 0, 0, width, height, SDL_WINDOW_BORDERLESS);
  if (window_ && !inWindow) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (!window_) {
    error = std::string("cannot create the window (SDL: ") + SDL_GetError() + ")";
    shutdown();
    return false;
  }
  if (!createRenderer(true, error)) {
    shutdown();
    return false;
  }
  SDL_StopTextInput();

  // The pointer starts in the middle of the picture, which is the middle of the window.
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_WarpMouseInWindow(window_, w / 2, h / 2);

  openAudio();
#if defined(__linux__)
  // Sleeps end when asked, not up to 50 us later (the kernel's default slack
  // for this thread, which paces the frames).
  prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
#endif
  calibrate();
  return true;
}

// True when the renderer's OpenGL draws on the processor (Mesa's llvmpipe or
// softpipe, as under a virtual X server or a remote desktop).
bool drawsOnTheProcessor(SDL_Renderer* renderer) {
#if defined(__linux__)
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) {
    return false;
  }
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string gl(reinterpret_cast<const char*>(name));
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer"}) {
    if (gl.find(software) != std::string::npos) return true;
  }
#else
  (void)renderer;
#endif
  return false;
}

// The picture's way to the screen. A graphics card draws it through SDL's
// first accelerated renderer: the 640 x 480 texture scaled by the largest
// whole factor, centred. Where none draws (OpenGL on the processor, or no
// accelerated renderer at all) and the player named no renderer in
// SDL_RENDER_DRIVER, the game draws the picture into the window's own
// pixels itself, the same picture at a fraction of the cost of either GL on
// the processor or SDL's software renderer, whose scaled copy converts
// every window pixel on its own. Only when the window has no pixels of its
// own to draw into does SDL's software renderer take over.
bool SdlBackend::createRenderer(bool vsync, std::string& error) {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
  const Uint32 flags = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | flags);
  if (!std::getenv("SDL_RENDER_DRIVER") && (!renderer_ || drawsOnTheProcessor(renderer_))) {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    // The window's pixels go straight to the window system, not through a
    // GL framebuffer of SDL's.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (openWindowSurface()) return true;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | flags);
    if (!renderer_) {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, nullptr);
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | flags);
    }
  }
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | flags);
  if (!renderer_) {
    error = std::string("cannot create a renderer (SDL: ") + SDL_GetError() + ")";
    return false;
  }
  texture_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, kScreenW, kScreenH);
  if (!texture_) {
    error = std::string("cannot create the 640 x 480 texture (SDL: ") + SDL_GetError() + ")";
    return false;
  }
  // The largest whole scale that fits, centred, nearest neighbour.
  SDL_RenderSetLogicalSize(renderer_, kScreenW, kScreenH);
  SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  return true;
}

// The window's own pixels, if it has them in a layout of 2, 3 or 4 bytes.
bool SdlBackend::openWindowSurface() {
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s || !s->format || s->format->BytesPerPixel < 2 || s->format->BytesPerPixel > 4 ||
      SDL_ISPIXELFORMAT_INDEXED(s->format->format)) {
    return false;
  }
  onWindowSurface_ = true;
  surfaceStale_ = true;
  // Pointer positions are read in the picture from the first event on.
  placed_ = placePicture(kScreenW, kScreenH, s->w, s->h);
  return true;
}

// Rows that changed less than this many rows apart are drawn and shown as
// one band.
constexpr int kBandGap = 16;

// Draws the picture into the window's pixels: only the bands of rows that
// differ from the picture the window holds. The window's pixels are made
// anew by SDL when its size, display or desktop mode changes: then the
// layout is read again, the window cleared to black and the whole picture
// placed anew.
void SdlBackend::drawIntoWindow(const uint16_t* rgb565) {
  drawn_.clear();
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s) {
    if (!warnedNoPixels_) {
      std::fprintf(stderr, "warning: the window has no pixels to draw into (SDL: %s); nothing is shown\n",
                   SDL_GetError());
      warnedNoPixels_ = true;
    }
    surface_ = nullptr;  // whatever comes next is drawn whole
    return;
  }
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) {
    surfaceStale_ = true;
    return;
  }
  const WindowPixels pixels{static_cast<uint8_t*>(s->pixels), s->pitch, s->w, s->h};
  // Picture rows [first, end) drawn, shown and taken as what the window holds.
  const auto drawBand = [&](int first, int end) {
    const PixelRect r = scaler_.drawRows(rgb565, kScreenW, kScreenH, pixels, placed_, first, end - first);
    if (r.w > 0 && r.h > 0) drawn_.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
    if (rgb565 != lastPicture_.data()) {
      std::copy(rgb565 + size_t(first) * kScreenW, rgb565 + size_t(end) * kScreenW,
                lastPicture_.begin() + ptrdiff_t(first) * kScreenW);
    }
  };
  if (surfaceStale_ || s != surface_ || s->w != surfaceW_ || s->h != surfaceH_ ||
      s->pixels != surfacePixels_ || s->format->format != surfaceFormat_) {
    const SDL_PixelFormat& f = *s->format;
    const PixelLayout layout{f.BytesPerPixel, f.Rmask, f.Gmask, f.Bmask, f.Amask};
    if (!(layout == scaler_.layout())) scaler_.setLayout(layout);
    surface_ = s;
    surfaceW_ = s->w;
    surfaceH_ = s->h;
    surfacePixels_ = s->pixels;
    surfaceFormat_ = f.format;
    surfaceStale_ = false;
    showAll_ = true;
    placed_ = placePicture(kScreenW, kScreenH, s->w, s->h);
    scaler_.clear(pixels);
    drawBand(0, kScreenH);
  } else {
    // One pass over the rows; changed rows less than kBandGap apart join a band.
    int first = -1, end = 0;
    for (int y = 0; y < kScreenH; ++y) {
      const uint16_t* row = rgb565 + size_t(y) * kScreenW;
      if (std::equal(row, row + kScreenW, lastPicture_.begin() + ptrdiff_t(y) * kScreenW)) continue;
      if (first >= 0 && y - end >= kBandGap) {
        drawBand(first, end);
        first = -1;
      }
      if (first < 0) first = y;
      end = y + 1;
    }
    if (first >= 0) drawBand(first, end);
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

// Hands what drawIntoWindow drew to the window system: its rectangles, or
// the whole window after a change or an uncovering.
void SdlBackend::showWindow() {
  if (!surface_) return;
  if (showAll_) {
    SDL_UpdateWindowSurface(window_);
    showAll_ = false;
  } else if (!drawn_.empty()) {
    SDL_UpdateWindowSurfaceRects(window_, drawn_.data(), int(drawn_.size()));
  }
}

void SdlBackend::openAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "warning: no audio device (%s); the game runs silent\n", SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = kAudioRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = audioCallback;
  want.userdata = &mixer_;
  // No changes allowed: SDL converts to whatever the device really takes.
  audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (!audio_) {
    std::fprintf(stderr, "warning: cannot open the audio device (%s); the game runs silent\n",
                 SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_PauseAudioDevice(audio_, 0);
}

// How the display's vertical blank is tested at start-up: a few flips to
// settle, then kVsyncFlips timed flips. It paces the game only when their
// mean rate lies within kVsyncBand of 60 Hz and no single flip strays more
// than kVsyncJitterMs from 1/60 s: an emulated blank (a virtual X server
// flips at about 62.5 Hz with one short frame in 64), 50, 75, 120 or 144 Hz
// and no vsync at all fail, and the clock paces the game instead.
constexpr int kSettleFlips = 6;
constexpr int kVsyncFlips = 90;
constexpr double kVsyncBand = 0.1;  // Hz
constexpr double kVsyncJitterMs = 2.0;

void SdlBackend::calibrate() {
  if (onWindowSurface_) {
    // A window drawn into has no vertical blank to wait for: the clock paces.
    synced_ = false;
    if (std::getenv("SKV_PACING_REPORT")) {
      std::fprintf(stderr, "pacing: paced by the clock (the game draws into the window's pixels)\n");
    }
    start_ = std::chrono::steady_clock::now();
    beat_ = 0;
    return;
  }
  for (int k = 0; k < kSettleFlips; ++k) {
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
  }
  const uint64_t start = SDL_GetPerformanceCounter();
  uint64_t last = start;
  bool steady = true;
  int flips = 0;
  // A display that takes far longer than 60 Hz would is given up early.
  while (flips < kVsyncFlips && msSince(start) < 3000.0) {
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    const double ms = msSince(last);
    last = SDL_GetPerformanceCounter();
    ++flips;
    if (std::fabs(ms - kFrameMs) > kVsyncJitterMs) steady = false;
  }
  const double hz = flips * 1000.0 / std::max(msSince(start), 1.0);
  synced_ = flips == kVsyncFlips && steady && std::fabs(hz - 60.0) <= kVsyncBand;
  if (std::getenv("SKV_PACING_REPORT")) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    std::fprintf(stderr, "pacing: %d flips at %.3f Hz%s: paced by the %s (renderer %s)\n", flips, hz,
                 steady ? "" : ", uneven", synced_ ? "vertical blank" : "clock", info.name ? info.name : "?");
  }
  if (!synced_) {
    std::string error;
#if SDL_VERSION_ATLEAST(2, 0, 18)
    if (SDL_RenderSetVSync(renderer_, 0) != 0 && !createRenderer(false, error)) {
#else
    if (!createRenderer(false, error)) {
#endif
      std::fprintf(stderr, "warning: %s\n", error.c_str());
    }
  }
  start_ = std::chrono::steady_clock::now();
  beat_ = 0;
}

// Timed pacing: frame k is due k sixtieths of a second after the start,
// counted in whole nanoseconds so the rate is 60 Hz exactly (not the 62.5 Hz
// of whole-millisecond sleeps). A due time 1 to 999 ms ahead is slept for,
// and only its last moments are watched on the clock: as long as the latest
// of the last 120 sleeps woke late, plus 0.1 ms, at least 0.1 ms and at most
// 2 ms. So a quiet machine, whose sleeps wake within tens of microseconds,
// spends almost nothing watching, and a busy one watches as long as its late
// wakes need. A due time that has passed, or lies a second or more ahead,
// starts the count afresh from now.
void SdlBackend::waitForTarget() {
  using namespace std::chrono;
  constexpr nanoseconds kLeast = microseconds(100);
  constexpr nanoseconds kMost = milliseconds(2);
  const auto due = start_ + nanoseconds(++beat_ * 50'000'000 / 3);
  const auto now = steady_clock::now();
  if (due <= now || due - now >= seconds(1)) {
    start_ = now;
    beat_ = 0;
    return;
  }
  if (due - now > awake_) {
    const auto wake = due - awake_;
    sleepUntil(wake);
    lateWakes_[size_t(wake_)] = std::max(steady_clock::now() - wake, nanoseconds(0));
    wake_ = (wake_ + 1) % kWakes;
    const nanoseconds latest = *std::max_element(lateWakes_.begin(), lateWakes_.end());
    awake_ = std::clamp(latest + kLeast, kLeast, kMost);
  }
  while (steady_clock::now() < due) {
  }
}

// Sleeps until `wake` on the steady clock: on Linux by an absolute sleep on
// the monotonic clock, which the steady clock reads, so no time is lost
// between reading the clock and falling asleep.
void SdlBackend::sleepUntil(std::chrono::steady_clock::time_point wake) {
#if defined(__linux__)
  const int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wake.time_since_epoch()).count();
  const timespec at{time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
  }
#else
  std::this_thread::sleep_until(wake);
#endif
}

void SdlBackend::present(const uint16_t* rgb565) {
  // The frame is drawn before the wait, so that what goes out at the
  // frame's time is the finished picture.
  if (onWindowSurface_) {
    drawIntoWindow(rgb565);
  } else if (renderer_) {
    SDL_UpdateTexture(texture_, nullptr, rgb565, kScreenW * int(sizeof(uint16_t)));
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderFlush(renderer_);
  } else {
    return;
  }
  // A hidden or minimised window has no vertical blank to wait for.
  const bool visible = !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
  const bool paced = !synced_ || !visible;
  if (paced) waitForTarget();
  lastFlip_.handedMs = steadyMs();
  if (onWindowSurface_) {
    showWindow();
  } else {
    SDL_RenderPresent(renderer_);
  }
  lastFlip_.shownMs = steadyMs();
  if (!paced) lastFlip_.handedMs = lastFlip_.shownMs;  // the vertical blank is the beat
}

void SdlBackend::handle(const SDL_Event& e, InputState& in) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) break;
      const int code = kKeyTable[size_t(e.key.keysym.scancode) % kKeyTable.size()];
      if (code) in.keyEvent(code, e.type == SDL_KEYDOWN);
      break;
    }
    case SDL_MOUSEMOTION:
      moveMouse(in, e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      moveMouse(in, e.button.x, e.button.y);
      const int button = gameButton(e.button.button);
      if (button) in.buttonEvent(button, e.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          in.clearAll();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          surfaceStale_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          showAll_ = true;  // the borders too were uncovered
          break;
        default:
          break;
      }
      break;
    case SDL_QUIT:
      // The window was closed: the program ends as EndProgram would end it.
      shutdown();
      throw ProgramExit{0, ""};
    default:
      break;
  }
}

// A pointer position in game pixels. With a logical size set, the renderer
// gives them already; in the window's own pixels they are the picture pixel
// under the pointer. The black borders around the picture give positions
// held to its edges.
void SdlBackend::moveMouse(InputState& in, int x, int y) {
  if (onWindowSurface_) pictureAt(placed_, kScreenW, kScreenH, x, y, x, y);
  in.mouseMove(std::clamp(x, 0, kScreenW - 1), std::clamp(y, 0, kScreenH - 1));
}

void SdlBackend::pumpEvents(InputState& in) {
  if (!videoUp_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, in);
}

// Asleep until an event comes. A window uncovered meanwhile gets the last
// shown picture again: a waiting screen keeps showing it.
void SdlBackend::waitEvents(InputState& in) {
  if (!videoUp_) return;
  SDL_Event e;
  if (!SDL_WaitEvent(&e)) {
    SDL_Delay(10);  // the event queue failed; do not spin
    return;
  }
  bool exposed = false;
  do {
    exposed = exposed || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED);
    handle(e, in);
  } while (SDL_PollEvent(&e));
  if (exposed) repaint();
}

// The last shown picture shown again, unpaced: from the texture, or drawn
// anew into the window's pixels, which may have been made anew meanwhile.
void SdlBackend::repaint() {
  if (onWindowSurface_) {
    showAll_ = true;
    drawIntoWindow(lastPicture_.data());  // the whole picture only if the window's pixels are new
    showWindow();
    return;
  }
  if (!renderer_) return;
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void SdlBackend::shutdown() {
  if (audio_) {
    SDL_CloseAudioDevice(audio_);  // the callback has stopped once this returns
    audio_ = 0;
  }
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);  // and its pixels
  surface_ = nullptr;
  onWindowSurface_ = false;
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  if (videoUp_) SDL_Quit();  // the desktop mode comes back
  videoUp_ = false;
}

}  // namespace

std::unique_ptr<Backend> makeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace plat
