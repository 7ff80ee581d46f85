// Whole-file writes finished in the background, and the record of what this
// run knows each file holds.
#include "platform/later_writes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/open_file.h"

namespace plat {

uint64_t contentHash(std::string_view bytes, uint64_t hash) {
  for (const char c : bytes) {
    hash ^= uint8_t(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

LaterWrites::~LaterWrites() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();  // the thread empties the queue before it stops
}

void LaterWrites::add(std::vector<Job> jobs, std::string content) {
  const uint64_t hash = contentHash(content);
  const auto shared = std::make_shared<const std::string>(std::move(content));
  size_t queued = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  for (Job& job : jobs) {
    auto waiting = waiting_.find(job.target);
    if (waiting != waiting_.end()) {
      waiting->second = Waiting{std::move(job.shown), shared};  // keeps its place in the queue
      continue;
    }
    // Behind a write under way, a write still comes after it; the record
    // only counts once nothing is under way for the target.
    if (running_ != job.target) {
      const auto known = known_.find(job.target);
      if (known != known_.end() && known->second == hash) continue;
    }
    order_.push_back(job.target);
    waiting_.emplace(std::move(job.target), Waiting{std::move(job.shown), shared});
    ++queued;
  }
  if (queued == 0) return;
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  lock.unlock();
  wake_.notify_one();
}

void LaterWrites::waitWhileRunning(std::unique_lock<std::mutex>& lock, const std::string& target) {
  done_.wait(lock, [&] { return running_ != target; });
}

void LaterWrites::settleForRead(const std::string& target) {
  std::unique_lock<std::mutex> lock(mutex_);
  waitWhileRunning(lock, target);
  auto waiting = waiting_.find(target);
  if (waiting == waiting_.end()) return;
  const Waiting job = std::move(waiting->second);
  waiting_.erase(waiting);
  known_.erase(target);
  lock.unlock();
  const bool ok = writeNow(target, job.shown, *job.content);
  lock.lock();
  if (ok) remember(target, contentHash(*job.content));
  done_.notify_all();
}

void LaterWrites::settleForWrite(const std::string& target) {
  std::unique_lock<std::mutex> lock(mutex_);
  waitWhileRunning(lock, target);
  waiting_.erase(target);
  known_.erase(target);
  done_.notify_all();
}

void LaterWrites::written(const std::string& target, uint64_t hash) {
  std::unique_lock<std::mutex> lock(mutex_);
  remember(target, hash);
}

void LaterWrites::remember(const std::string& target, uint64_t hash) {
  // Forgetting is always safe (a file is then written once more), so a run
  // that wanders through thousands of rooms starts the record afresh rather
  // than let it grow without end.
  if (known_.size() >= kMaxKnown && known_.count(target) == 0) known_.clear();
  known_[target] = hash;
}

void LaterWrites::finishAll() {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&] { return waiting_.empty() && running_.empty(); });
}

bool LaterWrites::idle() {
  std::unique_lock<std::mutex> lock(mutex_);
  return waiting_.empty() && running_.empty();
}

void LaterWrites::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || !order_.empty(); });
    if (order_.empty()) return;  // stopped with nothing left
    const std::string target = std::move(order_.front());
    order_.pop_front();
    auto waiting = waiting_.find(target);
    if (waiting == waiting_.end()) continue;  // settled by the game meanwhile
    const Waiting job = std::move(waiting->second);
    waiting_.erase(waiting);
    const uint64_t hash = contentHash(*job.content);
    const auto known = known_.find(target);
    if (known != known_.end() && known->second == hash) {
      if (waiting_.empty()) done_.notify_all();
      continue;
    }
    known_.erase(target);
    running_ = target;
    lock.unlock();
    const bool ok = writeNow(target, job.shown, *job.content);
    lock.lock();
    if (ok) remember(target, hash);
    running_.clear();
    done_.notify_all();
  }
}

bool LaterWrites::writeNow(const std::string& target, const std::string& shown, const std::string& content) {
  std::string file = target;
  std::string temp;
  const int fd = openWriteTemporary(file, temp);
  if (fd < 0) {
    std::fprintf(stderr, "warning: cannot write %s\n", shown.c_str());
    return false;
  }
  bool ok = true;
  for (size_t at = 0; ok && at < content.size();) {
    const ssize_t n = ::write(fd, content.data() + at, content.size() - at);
    if (n > 0) {
      at += size_t(n);
    } else if (n < 0 && errno != EINTR) {
      ok = false;
    }
  }
  // Renamed while still open and locked, so no sweep can take it first.
  ok = ok && std::rename(temp.c_str(), file.c_str()) == 0;
  if (!ok) {
    std::fprintf(stderr, "warning: cannot write %s; the old file is kept\n", file.c_str());
    unlink(temp.c_str());
  }
  close(fd);
  return ok;
}

}  // namespace plat
