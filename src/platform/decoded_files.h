// Decoded pictures and sounds kept for reuse by every platform of one
// process once sharing is on: the tests start the game many times over the
// same files, and each file is then decoded once per test program. The game
// never turns it on.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "platform/platform.h"

namespace plat {

class DecodedFiles {
 public:
  // The key of a file as it stands (device, inode, size, change times, the
  // way it is cut); "" when the file cannot be looked at, which is never kept.
  static std::string key(const std::string& file, bool whole, int w, int h, int first, int n);

  // Copies what an earlier load kept under `key` into `out`; false if none.
  bool findImage(const std::string& key, Image& out);
  bool findSound(const std::string& key, SoundData& out);
  void keepImage(const std::string& key, const Image& image);
  void keepSound(const std::string& key, const SoundData& sound);

 private:
  std::mutex lock_;
  std::map<std::string, Image> images_;
  std::map<std::string, SoundData> sounds_;
};

// Turns sharing on for every load of this process from now on.
void shareDecodedFiles();
// The process's store, or null while sharing is off.
DecodedFiles* sharedDecodedFiles();

}  // namespace plat
