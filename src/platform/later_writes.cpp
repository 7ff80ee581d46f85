// Whole-file writes finished in the background.
#include "platform/later_writes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/open_file.h"

namespace plat {

LaterWrites::~LaterWrites() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();  // the thread empties the queue before it stops
}

void LaterWrites::add(std::vector<Job> jobs, std::string content) {
  const auto shared = std::make_shared<const std::string>(std::move(content));
  size_t queued = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  for (Job& job : jobs) {
    auto waiting = waiting_.find(job.target);
    if (waiting != waiting_.end()) {
      waiting->second = Waiting{std::move(job.shown), shared};  // keeps its place in the queue
      continue;
    }
    // A write under way for the target is followed by this one.
    order_.push_back(job.target);
    waiting_.emplace(std::move(job.target), Waiting{std::move(job.shown), shared});
    ++queued;
  }
  if (queued == 0) return;  // every target already waited: the queue is as it was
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
  lock.unlock();
  writeNow(target, job.shown, *job.content);
  lock.lock();
  done_.notify_all();
}

void LaterWrites::settleForWrite(const std::string& target) {
  std::unique_lock<std::mutex> lock(mutex_);
  waitWhileRunning(lock, target);
  waiting_.erase(target);
  done_.notify_all();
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
    running_ = target;
    lock.unlock();
    writeNow(target, job.shown, *job.content);
    lock.lock();
    running_.clear();
    done_.notify_all();
  }
}

bool LaterWrites::holdsAlready(const std::string& target, const std::string& content) {
  const int fd = open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool same = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && size_t(st.st_size) == content.size();
  // One byte more than the content is asked for, so a file that grew since
  // the look at its size is seen as different.
  std::string bytes(content.size() + 1, '\0');
  size_t got = 0;
  while (same && got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n > 0) {
      got += size_t(n);
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(fd);
  return same && got == content.size() && bytes.compare(0, got, content) == 0;
}

bool LaterWrites::writeNow(const std::string& target, const std::string& shown, const std::string& content) {
  if (holdsAlready(target, content)) return true;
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
