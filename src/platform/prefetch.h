// Decoding the start-up's pictures and sounds ahead, on worker threads
// (private to the platform layer).
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"

namespace plat {

// The picture decode behind LoadImage and LoadAnimImage (`why` filled on
// failure; it never throws). Sounds are decoded by decodeOgg.
bool loadSheetSafely(const std::string& file, bool whole, int w, int h, int first, int n, Image& out,
                     std::string& why);

// One file to decode: a sound, a whole picture or a sheet.
struct PrefetchJob {
  enum Kind { Sound, Picture, Sheet } kind = Sound;
  std::string file;  // resolved path
  int w = 0, h = 0, first = 0, n = 0;
  bool sameAs(const PrefetchJob& o) const {
    return kind == o.kind && file == o.file && w == o.w && h == o.h && first == o.first && n == o.n;
  }
};

// What a decode gave: the same as the load would have found on its own.
struct Decoded {
  bool ok = false;
  std::string why;
  SoundData sound;
  Image image;
};

// Decodes one job on the calling thread, or copies what an earlier decode
// of the same file gave while the process shares its decoded files.
Decoded decodeJob(const PrefetchJob& job);

// Decodes a list of jobs on a few threads, largest file first. A load takes
// its result out (waiting for it when need be); a job asked for twice is
// decoded once and copied for the first asker. Loads that were not
// prefetched decode on their own as before.
class Prefetcher {
 public:
  explicit Prefetcher(std::vector<PrefetchJob> jobs);
  Prefetcher(const Prefetcher&) = delete;
  Prefetcher& operator=(const Prefetcher&) = delete;
  ~Prefetcher();
  // The result of `job`, or nothing when it was not prefetched (or taken already).
  std::optional<Decoded> take(const PrefetchJob& job);
  // True once every job was taken as often as it was listed.
  bool taken();

 private:
  struct Slot {
    PrefetchJob job;
    int askers = 0;  // loads still to come for this job
    bool done = false;
    Decoded result;
  };
  void work();
  std::mutex mutex_;
  std::condition_variable done_;
  std::vector<Slot> slots_;  // in the order they are decoded
  size_t next_ = 0;          // the next slot a worker takes
  int soundsToTake_ = 0;     // sound loads still to come
  std::vector<std::thread> workers_;
};

}  // namespace plat
