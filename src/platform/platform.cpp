// The platform core: back buffer, text, input queries, random numbers,
// program end and fatal errors, and path resolution.
#include "platform/platform.h"

#include <algorithm>
#include <cstdio>

#include "platform/later_writes.h"
#include "platform/open_file.h"
#include "platform/prefetch.h"

namespace plat {

namespace {

constexpr uint16_t kWhite = 0xFFFF;
constexpr const char* kNullMessage = "Attempt to access field or method of Null object";

// One step of the Park-Miller generator (multiplier 48271, modulus 2^31 - 1)
// by Schrage's method, so no product ever leaves 32 bits.
uint32_t parkMillerStep(uint32_t state) {
  const int32_t s = int32_t(state);
  // 44488 and 3399 are the quotient and remainder of 2^31 - 1 by 48271, so both products stay
  // below 2^31.
  int32_t next = 48271 * (s % 44488) - 3399 * (s / 44488);
  // The difference may be negative; adding the modulus gives (48271 * state) mod (2^31 - 1).
  if (next < 0) next += 2147483647;
  return uint32_t(next);
}

}  // namespace

Platform::Platform(std::unique_ptr<Backend> backend, std::string baseDir)
    : backend_(std::move(backend)),
      baseDir_(std::move(baseDir)),
      back_(size_t(kScreenW) * kScreenH, 0),
      later_(std::make_unique<LaterWrites>()) {}

// Every write still pending reaches the disk before the platform goes.
Platform::~Platform() {
  // The prefetcher's destructor stops new decodes and joins its workers before later_ goes.
  prefetch_.reset();
  later_.reset();
}

// ---- decoding ahead ----

void Platform::Prefetch(const std::vector<std::string>& sounds, const std::vector<PictureRequest>& pictures) {
  std::vector<PrefetchJob> jobs;
  for (const std::string& s : sounds) jobs.push_back({PrefetchJob::Sound, resolve(s)});
  for (const PictureRequest& r : pictures) {
    if (r.n == 0) {
      jobs.push_back({PrefetchJob::Picture, resolve(r.path)});
    } else {
      jobs.push_back({PrefetchJob::Sheet, resolve(r.path), r.w, r.h, 0, r.n});
    }
  }
  // Resetting first joins the earlier prefetcher's workers, so two sets never decode at once.
  prefetch_.reset();  // an earlier one is finished first
  prefetch_ = std::make_unique<Prefetcher>(std::move(jobs));
}

Decoded Platform::takeOrDecode(const PrefetchJob& job) {
  if (prefetch_) {
    std::optional<Decoded> ready = prefetch_->take(job);
    // Once every asker has taken its result, the prefetcher and its threads are freed, and later
    // loads decode here.
    if (prefetch_->taken()) prefetch_.reset();  // every load took its file
    if (ready) return std::move(*ready);
  }
  // take gives nothing for a job that was never prefetched or that each asker has already taken,
  // so the load decodes on this thread.
  return decodeJob(job);
}

// ---- display and frame ----

void Platform::Graphics(int width, int height, int depth, int hz, int mode) {
  (void)mode;
  std::string error;
  if (!backend_->open(error)) {
    // The requested size, depth and rate appear only in this message; the backend opens without
    // them.
    const std::string message = "cannot open the display (" + std::to_string(width) + " x " +
                                std::to_string(height) + ", " + std::to_string(depth) + " bits, " +
                                std::to_string(hz) + " Hz): " + error;
    std::fprintf(stderr, "%s\n", message.c_str());
    throw ProgramExit{1, message};
  }
  input_.mouseMove(kScreenW / 2, kScreenH / 2);
  Cls();
}

void Platform::HideMouse() { backend_->hideCursor(); }

void Platform::Flip(int sync) {
  (void)sync;  // the game always asks for the paced flip
  backend_->present(back_.data());
  ++flips_;
}

void Platform::Cls() { std::fill(back_.begin(), back_.end(), uint16_t(0)); }

void Platform::DrawText(std::string_view text, int x, int y) {
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The font index c - 32 stays within its 96 rows, and 127 is the last row.
    if (c < 32 || c > 127) continue;  // drawn as a blank
    // int64 keeps x + 8 * i from overflowing for a large x or a long text.
    const int64_t left = int64_t(x) + 8 * int64_t(i);
    // Later characters lie further right, so none of them can show.
    if (left >= kScreenW) break;
    // With x = -10 the first character spans -10 .. -3 and is skipped; the second starts at -2 and
    // shows its bits 2 .. 7.
    if (left + 8 <= 0) continue;
    const uint8_t* glyph = kFont8x16[c - 32];
    for (int row = 0; row < 16; ++row) {
      const int64_t py = int64_t(y) + row;
      if (py < 0 || py >= kScreenH || glyph[row] == 0) continue;
      for (int bit = 0; bit < 8; ++bit) {
        const int64_t px = left + bit;
        if (px < 0 || px >= kScreenW || !(glyph[row] & (0x80 >> bit))) continue;
        back_[size_t(py) * kScreenW + size_t(px)] = kWhite;
      }
    }
  }
}

// ---- input ----

void Platform::pump() { backend_->pumpEvents(input_); }

int Platform::KeyDown(int code) {
  pump();
  // Codes outside 1 .. 255 have no slot in the key arrays and read as up.
  if (code < 1 || code > 255) return 0;
  return input_.keyHeld[size_t(code)] ? 1 : 0;
}

int Platform::KeyHit(int code) {
  pump();
  if (code < 1 || code > 255) return 0;
  const int hits = input_.keyHits[size_t(code)];
  input_.keyHits[size_t(code)] = 0;
  return hits;
}

int Platform::MouseX() {
  pump();
  return input_.mouseX;
}

int Platform::MouseY() {
  pump();
  return input_.mouseY;
}

int Platform::MouseDown(int button) {
  pump();
  if (button < 1 || button > 3) return 0;
  return input_.buttonHeld[size_t(button)] ? 1 : 0;
}

int Platform::WaitKey() {
  BeginWaitKey();
  for (;;) {
    if (const int code = WaitKeyStep()) return code;
  }
}

void Platform::BeginWaitKey() { input_.clearKeys(); }

int Platform::WaitKeyStep() {
  backend_->waitEvents(input_);
  // The lowest code wins when several keys were hit; the others keep their counts for the next
  // step.
  for (int code = 1; code <= 255; ++code) {
    if (input_.keyHits[size_t(code)] > 0) {
      input_.keyHits[size_t(code)] = 0;  // consumed; the key stays held until released
      return code;
    }
  }
  return 0;
}

void Platform::WaitInput() { backend_->waitEvents(input_); }

int Platform::WaitMouse() {
  input_.clearButtons();
  for (;;) {
    backend_->waitEvents(input_);
    for (int button = 1; button <= 3; ++button) {
      if (input_.buttonHits[size_t(button)] > 0) {
        input_.consumeButtonPress(button);
        return button;
      }
    }
  }
}

// ---- random numbers ----

double Platform::RndDouble() {
  rng_ = parkMillerStep(rng_);
  const uint32_t hi = rng_ & 536870908u;  // bits 2..28
  rng_ = parkMillerStep(rng_);
  const uint32_t lo = rng_ & 536870904u;  // bits 3..28
  // 134217728 is 2^27 and 536870912 is 2^29: hi / 2^29 is at most 1 - 2^-27, and the lo term adds
  // less than 2^-27, so the result lies in [0, 1).
  return (double(hi) + double(lo) / 134217728.0) / 536870912.0;
}

double Platform::Rnd(double a, double b) {
  const double r = RndDouble();
  // The draw always scales from the smaller bound, so Rnd(5) draws from 0 toward 5, and equal
  // bounds give that bound.
  if (b > a) return a + r * (b - a);
  return b + r * (a - b);
}

// ---- program end and fatal errors ----

void Platform::EndProgram() {
  backend_->shutdown();
  throw ProgramExit{0, ""};
}

void Platform::fatal(const char* operation) {
  const std::string message = std::string(kNullMessage) + " (" + operation + ")";
  std::fprintf(stderr, "%s\n", message.c_str());
  backend_->shutdown();
  throw ProgramExit{1, message};
}

// ---- paths ----

std::string Platform::resolve(std::string_view path) const {
  std::string p(path);
  std::replace(p.begin(), p.end(), '\\', '/');
  // An empty path, an absolute one, or any path with an empty base comes back with only its
  // backslashes turned.
  if (p.empty() || p.front() == '/' || baseDir_.empty()) return p;
  if (baseDir_.back() == '/') return baseDir_ + p;
  // "data\a.png" with base "game" becomes "game/data/a.png".
  return baseDir_ + "/" + p;
}

}  // namespace plat
