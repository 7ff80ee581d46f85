// Decoding the start-up's pictures and sounds ahead, on worker threads.
#include "platform/prefetch.h"

#include <sys/stat.h>

#include <algorithm>
#include <system_error>

#include "platform/decoded_files.h"

namespace plat {

namespace {

// How many threads decode at once: the machine may be busy with more than the game.
unsigned workerCount() { return std::clamp(std::thread::hardware_concurrency(), 1u, 4u); }

long long fileSize(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? (long long)st.st_size : 0;
}

}  // namespace

Prefetcher::Prefetcher(std::vector<PrefetchJob> jobs) {
  for (PrefetchJob& job : jobs) {
    auto same = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.job.sameAs(job); });
    if (same != slots_.end()) {
      ++same->askers;
    } else {
      slots_.push_back(Slot{std::move(job), 1, false, {}});
    }
  }
  // The largest files first, so the longest decode does not start last.
  std::vector<long long> sizes;
  for (const Slot& s : slots_) sizes.push_back(fileSize(s.job.file));
  std::vector<size_t> order(slots_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sounds first (the game loads them first), each group largest first.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const bool soundA = slots_[a].job.kind == PrefetchJob::Sound,
               soundB = slots_[b].job.kind == PrefetchJob::Sound;
    return soundA != soundB ? soundA : sizes[a] > sizes[b];
  });
  std::vector<Slot> sorted;
  for (size_t i : order) sorted.push_back(std::move(slots_[i]));
  slots_ = std::move(sorted);
  for (const Slot& slot : slots_) {
    if (slot.job.kind == PrefetchJob::Sound) soundsToTake_ += slot.askers;
  }
  const unsigned n = std::min<unsigned>(workerCount(), unsigned(slots_.size()));
  workers_.reserve(n);
  try {
    for (unsigned i = 0; i < n; ++i) workers_.emplace_back([this] { work(); });
  } catch (const std::system_error&) {
    // Fewer threads than asked for (none at all, even): every load not
    // decoded by a worker is decoded by the load itself.
  }
}

Prefetcher::~Prefetcher() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    next_ = slots_.size();  // no new decode starts
  }
  done_.notify_all();
  for (std::thread& t : workers_) t.join();
}

Decoded decodeJob(const PrefetchJob& job) {
  DecodedFiles* shared = sharedDecodedFiles();
  const std::string key = shared ? DecodedFiles::key(job) : "";
  Decoded result;
  if (!key.empty() && shared->find(key, result)) return result;
  if (job.kind == PrefetchJob::Sound) {
    result.ok = decodeOgg(job.file, result.sound, result.why);
  } else {
    const bool whole = job.kind == PrefetchJob::Picture;
    result.ok = loadSheetSafely(job.file, whole, job.w, job.h, job.first, whole ? 1 : job.n, result.image,
                                result.why);
  }
  if (result.ok && !key.empty()) shared->keep(key, result);
  return result;
}

void Prefetcher::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // Pictures wait until every sound was taken: the samples of a long sound
    // are let go before the pictures pile up, which keeps the peak memory low.
    done_.wait(lock, [&] {
      return next_ >= slots_.size() || slots_[next_].job.kind == PrefetchJob::Sound || soundsToTake_ == 0;
    });
    if (next_ >= slots_.size()) return;
    Slot& slot = slots_[next_++];
    const PrefetchJob job = slot.job;
    lock.unlock();
    Decoded result = decodeJob(job);
    lock.lock();
    slot.result = std::move(result);
    slot.done = true;
    done_.notify_all();
  }
}

std::optional<Decoded> Prefetcher::take(const PrefetchJob& job) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto it = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.job.sameAs(job); });
  if (it == slots_.end() || it->askers == 0) return std::nullopt;
  size_t index = size_t(it - slots_.begin());
  if (index >= next_) {
    // No worker has it yet: this thread decodes it rather than wait. Slots
    // from next_ on belong to no worker, so moving them is safe.
    std::swap(slots_[index], slots_[next_]);
    index = next_++;
    const PrefetchJob mine = slots_[index].job;
    lock.unlock();
    Decoded result = decodeJob(mine);
    lock.lock();
    slots_[index].result = std::move(result);
    slots_[index].done = true;
  }
  Slot& slot = slots_[index];
  done_.wait(lock, [&] { return slot.done; });
  if (slot.job.kind == PrefetchJob::Sound && --soundsToTake_ == 0) done_.notify_all();
  if (--slot.askers > 0) return slot.result;
  return std::move(slot.result);
}

bool Prefetcher::taken() {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::all_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.askers == 0; });
}

}  // namespace plat
