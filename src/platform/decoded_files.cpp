// Decoded pictures and sounds shared between platforms of one process.
#include "platform/decoded_files.h"

#include <sys/stat.h>

#include <atomic>

namespace plat {

namespace {
std::atomic<DecodedFiles*> shared{nullptr};
}  // namespace

void shareDecodedFiles() {
  static DecodedFiles store;
  shared.store(&store);
}

DecodedFiles* sharedDecodedFiles() { return shared.load(); }

std::string DecodedFiles::key(const std::string& file, bool whole, int w, int h, int first, int n) {
  struct stat st;
  if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
  auto ns = [](const timespec& t) { return std::to_string(t.tv_sec) + "." + std::to_string(t.tv_nsec); };
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) +
         ":" + ns(st.st_mtim) + ":" + ns(st.st_ctim) + (whole ? ":whole" : ":sheet") + ":" +
         std::to_string(w) + "x" + std::to_string(h) + ":" + std::to_string(first) + ":" + std::to_string(n);
}

bool DecodedFiles::findImage(const std::string& key, Image& out) {
  std::lock_guard<std::mutex> hold(lock_);
  const auto it = images_.find(key);
  if (it == images_.end()) return false;
  out = it->second;
  return true;
}

bool DecodedFiles::findSound(const std::string& key, SoundData& out) {
  std::lock_guard<std::mutex> hold(lock_);
  const auto it = sounds_.find(key);
  if (it == sounds_.end()) return false;
  out = it->second;
  return true;
}

void DecodedFiles::keepImage(const std::string& key, const Image& image) {
  std::lock_guard<std::mutex> hold(lock_);
  images_.emplace(key, image);
}

void DecodedFiles::keepSound(const std::string& key, const SoundData& sound) {
  std::lock_guard<std::mutex> hold(lock_);
  sounds_.emplace(key, sound);
}

}  // namespace plat
