// Decoded pictures and sounds shared between platforms of one process.
#include "platform/decoded_files.h"

#include <sys/stat.h>

#include <atomic>

namespace plat {

namespace {
// Null until shareDecodedFiles stores the store's address, so sharedDecodedFiles returns null
// while sharing is off.
std::atomic<DecodedFiles*> shared{nullptr};
}  // namespace

void shareDecodedFiles() {
  // A function-local static, so repeated calls store the same address again.
  static DecodedFiles store;
  shared.store(&store);
}

DecodedFiles* sharedDecodedFiles() { return shared.load(); }

std::string DecodedFiles::key(const PrefetchJob& job) {
  struct stat st;
  // A file that cannot be stat'ed or is not a regular file gets the empty key.
  if (stat(job.file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
  auto ns = [](const timespec& t) { return std::to_string(t.tv_sec) + "." + std::to_string(t.tv_nsec); };
  // Any change to the file's size or times, or to the job's kind, cut or frame range, yields a
  // different key.
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) +
         ":" + ns(st.st_mtim) + ":" + ns(st.st_ctim) + ":" + std::to_string(int(job.kind)) + ":" +
         std::to_string(job.w) + "x" + std::to_string(job.h) + ":" + std::to_string(job.first) + ":" +
         std::to_string(job.n);
}

bool DecodedFiles::find(const std::string& key, Decoded& out) {
  std::lock_guard<std::mutex> hold(lock_);
  const auto it = files_.find(key);
  if (it == files_.end()) return false;
  out = it->second;
  return true;
}

void DecodedFiles::keep(const std::string& key, const Decoded& decoded) {
  std::lock_guard<std::mutex> hold(lock_);
  // emplace leaves an existing entry in place, so the first decode kept under a key stays.
  files_.emplace(key, decoded);
}

}  // namespace plat
