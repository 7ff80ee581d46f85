// The platform layer: the only way the game reaches the machine.
//
// Everything here that does not touch the machine (images and the back
// buffer, drawing, text, the overlap test, input bookkeeping, files, random
// numbers, conversions) is written once. Below it sits a Backend that only
// presents frames, paces, pumps events and plays voices: SDL2 for the real
// game, headless for tests and the replay tool. Game code never knows which.
//
// Handles are plain integers; 0 stands for none. Every successful load, open
// or play gives a new nonzero handle. Images, sounds and channels are never
// released; files are closed with CloseFile.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/backend.h"
#include "platform/input.h"

namespace plat {

constexpr int kScreenW = 640;
constexpr int kScreenH = 480;

// Thrown by EndProgram (status 0) and by a fatal platform error (status 1,
// message on stderr already written). main() and the replay tool catch it,
// shut the backend down and exit with the status.
struct ProgramExit {
  int status;
  std::string message;
};

// One run of solid pixels of a frame: columns x .. x + n - 1 of row y.
struct Run {
  uint16_t x;
  uint16_t y;
  uint16_t n;
};

// The drawing form of one frame, found at load: an opaque frame is copied
// row by row, an empty one is skipped, any other copies its runs, which are
// sorted by length class (1, 2..3, 4..7, 8..15, 16 and more pixels):
// class k is runs[classEnd[k - 1]] .. runs[classEnd[k] - 1].
struct FrameRuns {
  bool opaque = false;
  std::vector<Run> runs;
  std::array<uint32_t, 5> classEnd{};
  bool empty() const { return !opaque && runs.empty(); }
};

// One decoded picture sheet: equal frames, 8-bit RGBA after the transparency
// rule, plus the RGB565 form the back buffer takes.
struct Image {
  int width = 0;   // frame width
  int height = 0;  // frame height
  int frames = 0;
  std::vector<std::vector<uint8_t>> rgba;     // per frame, width*height*4; empty in loaded images
  std::vector<std::vector<uint16_t>> rgb565;  // per frame, width*height
  std::vector<std::vector<uint8_t>> solid;    // per frame, 1 where alpha >= 128
  std::vector<FrameRuns> runs;                // per frame, from `solid`
};

// Decoded PCM of one sound, as the source file holds it.
struct SoundData {
  int channels = 0;
  int rate = 0;
  std::vector<int16_t> samples;  // interleaved, frames * channels
  int64_t frames() const { return channels ? int64_t(samples.size()) / channels : 0; }
};

// The largest picture a load accepts, checked from the file's header before
// anything is decoded, so a small file declaring a huge picture costs
// neither time nor memory.
struct PictureBounds {
  int maxWidth = 0;
  int maxHeight = 0;
  int64_t maxPixels = 0;
};
// A whole picture (LoadImage): at most twice the screen each way.
PictureBounds pictureBounds();
// A sheet cut into `frames` frames of w x h (LoadAnimImage; frames counts
// those skipped before the first): what a whole picture may be, or, when its
// frames need more, no wider than all of them in one row, no taller than all
// in one column, and at most twice their area.
PictureBounds sheetBounds(int w, int h, int64_t frames);

// Decoders used by LoadImage/LoadSound, tools/probe and the fuzzers. They
// return false and fill `why` when the file is missing, is not a regular
// file, breaks the bounds or cannot be decoded; they never throw.
bool decodePng(const std::string& path, const PictureBounds& bounds, int& w, int& h,
               std::vector<uint8_t>& rgba, std::string& why);
// `keepRgba` false leaves out.rgba empty (LoadImage and LoadAnimImage keep
// only what drawing and the overlap test use).
bool cutSheet(const std::vector<uint8_t>& rgba, int sheetW, int sheetH, int w, int h, int n, Image& out,
              std::string& why, bool keepRgba = true);
// Fills im.runs from im.solid (cutSheet does this for every image it makes).
void findRuns(Image& im);
// Sounds: 8 to 192 kHz, at most kMaxSoundSeconds long (and at most that
// long in stereo at 48 kHz, counting every channel).
constexpr int kMinSoundRate = 8000;
constexpr int kMaxSoundRate = 192000;
constexpr int kMaxSoundSeconds = 300;
constexpr int64_t kMaxSoundSamples = int64_t(kMaxSoundSeconds) * 48000 * 2;
bool decodeOgg(const std::string& path, SoundData& out, std::string& why);
// Writes 8-bit RGBA as a PNG (used by screenshots, probe --out and tools).
bool writePng(const std::string& path, int w, int h, const uint8_t* rgba, std::string& why);

class LaterWrites;
class Prefetcher;
struct PrefetchJob;
struct Decoded;

class Platform {
 public:
  // `baseDir` is the game folder that every relative path resolves against
  // ("" = the current directory). The backend is owned by the platform.
  Platform(std::unique_ptr<Backend> backend, std::string baseDir = "");
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // ---- display and frame ----
  void Graphics(int width, int height, int depth, int hz, int mode);
  void HideMouse();
  void Flip(int sync = -1);  // shows the back buffer and paces to 60 Hz
  void Cls();                // back buffer to black

  // ---- images and drawing ----
  int32_t LoadImage(std::string_view path, int flags = -1);
  int32_t LoadAnimImage(std::string_view path, int w, int h, int first, int n, int flags = -1);
  void DrawImage(int32_t image, int x, int y, int frame = 0);
  void TileImage(int32_t image, int x = 0, int y = 0, int frame = 0);
  void DrawText(std::string_view text, int x, int y);
  bool ImagesCollide(int32_t image1, int x1, int y1, int frame1, int32_t image2, int x2, int y2, int frame2);

  // ---- input (every query first pumps pending events) ----
  int KeyDown(int code);
  int KeyHit(int code);
  int MouseX();
  int MouseY();
  int MouseDown(int button);
  int WaitKey();
  int WaitMouse();
  // WaitKey in steps, for a screen that waits between its steps:
  // BeginWaitKey clears every key's held flag and hit count; each
  // WaitKeyStep blocks until more input has come in and gives the code of
  // the key whose press ends the wait (that press consumed, the key still
  // held), or 0 while no key was pressed.
  void BeginWaitKey();
  int WaitKeyStep();
  // Blocks until more input has come in (a key, a button, the pointer, the
  // focus); the queries that follow see it. For a screen that only polls a
  // few keys until one is pressed: it sleeps instead of asking again at once.
  void WaitInput();

  // A picture start-up will load: a whole one (LoadImage) when n is 0, else
  // a sheet of n frames of w x h (LoadAnimImage from frame 0).
  struct PictureRequest {
    std::string path;
    int w = 0, h = 0, n = 0;
  };
  // Starts decoding these files on a few worker threads, so that the
  // LoadSound, LoadImage and LoadAnimImage calls that follow find them
  // ready. Only a head start: every load gives and reports exactly what it
  // would without it, in the order the loads are called.
  void Prefetch(const std::vector<std::string>& sounds, const std::vector<PictureRequest>& pictures);

  // ---- sound ----
  int32_t LoadSound(std::string_view path, int flags = 0);
  int32_t PlaySound(int32_t sound);
  void StopChannel(int32_t channel);

  // ---- files ----
  int FileType(std::string_view path);  // 0 none, 1 file, 2 folder
  int32_t ReadFile(std::string_view path);
  int32_t WriteFile(std::string_view path);  // through a temporary file, renamed on CloseFile
  std::string ReadLine(int32_t file);
  void WriteLine(int32_t file, std::string_view text);
  // False (with a warning) when a written file could not replace its target:
  // the old file is kept. The game's own writes go on regardless.
  bool CloseFile(int32_t file);
  // Writes `content` (its lines already ended by CR LF) to each of `paths`
  // as WriteFile, WriteLine and CloseFile would, but on a thread of its own:
  // the call returns at once. Before FileType, ReadFile or WriteFile of one
  // of these files its write is done (or replaced by the new one), so the
  // game always finds what it asked for. Every file ends up holding
  // `content`, whatever this run wrote to it before: the file on disk is
  // read first and left as it is only when it holds exactly that already. A
  // file that cannot be written gets the same warning as a failed WriteFile
  // or CloseFile, at every write.
  void WriteFilesLater(const std::vector<std::string>& paths, std::string content);
  // Blocks until every WriteFilesLater is on disk (the destructor does too).
  void finishLaterWrites();
  bool laterWritesDone();

  // ---- random numbers ----
  double RndDouble();
  double Rnd(double a, double b = 0.0);

  // ---- program end ----
  [[noreturn]] void EndProgram();

  // ---- for tests, tools and the backends ----
  const uint16_t* backBuffer() const { return back_.data(); }
  uint16_t pixel(int x, int y) const { return back_[size_t(y) * kScreenW + x]; }
  // The back buffer as 8-bit RGBA (565 expanded), e.g. for screenshots.
  std::vector<uint8_t> backBufferRgba() const;
  const Image* image(int32_t handle) const;
  const std::string& soundPath(int32_t sound) const;
  InputState& input() { return input_; }
  Backend& backend() { return *backend_; }
  int64_t flips() const { return flips_; }
  uint32_t rngState() const { return rng_; }
  std::string resolve(std::string_view path) const;  // "\" to "/", joined to baseDir
  // Whether the game writes a file named `name` in `folder` (relative to the
  // game folder with "/" between names, "" for the game folder itself).
  using WrittenFileTest = bool (*)(std::string_view folder, std::string_view name);
  // Removes the temporaries that writes killed part-way left beside the files
  // the game writes (`isWritten` names them), in the game folder and its
  // folders, with a line on stderr for each. Only "<target>.skvtmp-" and six
  // letters or digits, as WriteFile makes them, is a temporary; a live
  // write's temporary is locked and kept. Returns how many went.
  int sweepTemporaries(WrittenFileTest isWritten);
  size_t openFiles() const { return files_.size(); }
  [[noreturn]] void fatal(const char* operation);

 private:
  struct OpenFile;
  void pump();
  void settleForRead(const std::string& resolved);  // a pending write of that file is done first
  int32_t loadPicture(std::string_view path, bool whole, int w, int h, int first, int n);
  Decoded takeOrDecode(const PrefetchJob& job);     // decoded ahead, or now on this thread
  OpenFile* openFile(int32_t file);                 // the open file behind a handle, or null
  int32_t addFile(std::unique_ptr<OpenFile> file);  // a new handle for it

  std::unique_ptr<Backend> backend_;
  std::string baseDir_;
  std::vector<uint16_t> back_;
  std::vector<Image> images_;            // handle h at index h - 1
  std::vector<std::string> soundPaths_;  // sound handle h at index h - 1
  int32_t nextChannel_ = 0;
  std::unordered_map<int32_t, std::unique_ptr<OpenFile>> files_;  // open files by handle
  int32_t lastFile_ = 0;                                          // the last file handle given
  std::unique_ptr<Prefetcher> prefetch_;                          // start-up's decodes under way, or null
  std::unique_ptr<LaterWrites> later_;                            // WriteFilesLater's writer thread
  InputState input_;
  uint32_t rng_ = 4660;
  int64_t flips_ = 0;
};

// ---- conversions (no machine state) ----
int32_t FloatToInt(double value);  // truncates toward zero
std::string IntToString(int32_t value);
int32_t StringToInt(std::string_view text);  // "$" hex, "%" binary, decimal; wraps
std::string FloatToString(double value);     // "%#.9g"

// The built-in 8 x 16 font, characters 32..127; row bytes, bit 7 = leftmost pixel.
extern const uint8_t kFont8x16[96][16];

}  // namespace plat
