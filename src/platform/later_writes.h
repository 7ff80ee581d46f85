// Whole-file writes finished in the background, and the record of what this
// run knows each file holds (private to the platform layer).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace plat {

// FNV-1a over bytes: the fingerprint of a file's content in the record.
uint64_t contentHash(std::string_view bytes, uint64_t hash = 14695981039346656037ull);

// Writes whole files on a thread of its own, so a burst of writes (a wipe of
// a thousand state files) never stalls a frame. Every file is keyed by its
// target (symlinks followed). Before the game looks at, opens or writes a
// file, the platform settles it: a write still waiting is done on the spot
// (or replaced by the game's own write), one under way is waited for. So the
// game never sees a file that a pending write would still change.
//
// The record: for each target this run wrote successfully, the fingerprint
// of what it holds. A later write of the same content is skipped; any other
// write of that target drops the entry first and sets it again on success.
class LaterWrites {
 public:
  LaterWrites() = default;
  LaterWrites(const LaterWrites&) = delete;
  LaterWrites& operator=(const LaterWrites&) = delete;
  // Finishes every write still waiting, then stops the thread.
  ~LaterWrites();

  struct Job {
    std::string shown;   // the path named in a warning
    std::string target;  // the file written (symlinks followed)
  };
  // Queues `content` for every job's target, except those the record says
  // hold it already.
  void add(std::vector<Job> jobs, std::string content);
  // Before the game reads `target`: its waiting write is done now.
  void settleForRead(const std::string& target);
  // Before the game writes `target` itself: its waiting write is dropped
  // (the game's write replaces the whole file), one under way is waited for,
  // and the record forgets what the target held.
  void settleForWrite(const std::string& target);
  // A write of `target` by the game finished with `hash` as its content.
  void written(const std::string& target, uint64_t hash);
  // Blocks until no write waits or runs.
  void finishAll();
  bool idle();

 private:
  struct Waiting {
    std::string shown;
    std::shared_ptr<const std::string> content;  // shared by the jobs of one add
  };
  void run();
  // Writes one file now (the caller holds no lock); true on success.
  static bool writeNow(const std::string& target, const std::string& shown, const std::string& content);
  void waitWhileRunning(std::unique_lock<std::mutex>& lock, const std::string& target);
  void remember(const std::string& target, uint64_t hash);  // the caller holds the lock
  static constexpr size_t kMaxKnown = 8192;                 // targets in the record at most

  std::mutex mutex_;
  std::condition_variable wake_;  // the thread: work or stop
  std::condition_variable done_;  // the game: a write finished
  std::unordered_map<std::string, Waiting> waiting_;
  std::deque<std::string> order_;  // targets in the order they were queued (stale ones skipped)
  std::string running_;            // the target the thread writes now, or ""
  std::unordered_map<std::string, uint64_t> known_;
  bool stop_ = false;
  std::thread thread_;  // started by the first add
};

}  // namespace plat
