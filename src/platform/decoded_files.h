// Decoded pictures and sounds kept for reuse by every platform of one
// process once sharing is on: the tests start the game many times over the
// same files, and each file is then decoded once per test program. The game
// never turns it on.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "platform/prefetch.h"

namespace plat {

class DecodedFiles {
 public:
  // The key of a job's file as it stands (device, inode, size, change
  // times) and of what the job makes of it (a sound, a whole picture, a sheet
  // cut so); "" when the file cannot be looked at, which is never kept.
  static std::string key(const PrefetchJob& job);

  // Copies what an earlier decode kept under `key` into `out`; false if none.
  bool find(const std::string& key, Decoded& out);
  void keep(const std::string& key, const Decoded& decoded);

 private:
  std::mutex lock_;
  std::map<std::string, Decoded> files_;
};

// Turns sharing on for every load of this process from now on.
void shareDecodedFiles();
// The process's store, or null while sharing is off.
DecodedFiles* sharedDecodedFiles();

}  // namespace plat
