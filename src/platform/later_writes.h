// Whole-file writes finished in the background (private to the platform
// layer).
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace plat {

// Writes whole files on a thread of its own, so a burst of writes (a wipe of
// a thousand state files) never stalls a frame. Every file is keyed by its
// target (symlinks followed). Before the game looks at, opens or writes a
// file, the platform settles it: a write still waiting is done on the spot
// (or replaced by the game's own write), one under way is waited for. So the
// game never sees a file that a pending write would still change.
//
// Every queued write reaches the disk, whatever this run wrote to the file
// before: another program may have changed or removed it since. Only the
// file on disk is trusted: the writer reads it first, and a file that holds
// exactly the bytes asked for is left as it is (replacing it would change
// nothing but cost a flush of the file system); any other file is replaced,
// or a warning names it.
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
  // Queues `content` for every job's target. A target whose write still
  // waits takes the new content in its place in the queue.
  void add(std::vector<Job> jobs, std::string content);
  // Before the game reads `target`: its waiting write is done now.
  void settleForRead(const std::string& target);
  // Before the game writes `target` itself: its waiting write is dropped
  // (the game's write replaces the whole file), one under way is waited for.
  void settleForWrite(const std::string& target);
  // Blocks until no write waits or runs.
  void finishAll();
  bool idle();

 private:
  struct Waiting {
    std::string shown;
    std::shared_ptr<const std::string> content;  // shared by the jobs of one add
  };
  void run();
  // True when `target` is a regular file whose bytes are `content`, as read
  // from the disk now.
  static bool holdsAlready(const std::string& target, const std::string& content);
  // Writes one file now (the caller holds no lock) unless it holds `content`
  // already; true on success.
  static bool writeNow(const std::string& target, const std::string& shown, const std::string& content);
  void waitWhileRunning(std::unique_lock<std::mutex>& lock, const std::string& target);

  std::mutex mutex_;
  std::condition_variable wake_;  // the thread: work or stop
  std::condition_variable done_;  // the game: a write finished
  std::unordered_map<std::string, Waiting> waiting_;
  std::deque<std::string> order_;  // targets in the order they were queued (stale ones skipped)
  std::string running_;            // the target the thread writes now, or ""
  bool stop_ = false;
  std::thread thread_;  // started by the first add
};

}  // namespace plat
