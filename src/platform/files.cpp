// Text files: type test, line reading and writing. A file opened for writing
// is written to a temporary file beside it and renamed over the target when
// it is closed, so a crash or a full disk never leaves a half-written file.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/later_writes.h"
#include "platform/open_file.h"
#include "platform/platform.h"

namespace plat {

namespace {

// A line keeps at most this many characters; the rest of it is read and
// dropped. Every line the game reads holds one number.
constexpr size_t kMaxLineKept = 1024;

// The temporary beside a target is "<target>.skvtmp-XXXXXX", the six
// characters chosen at random by mkstemp. The writer holds a lock on it
// until it is renamed, so the start-up sweep can tell a live temporary from
// one left by a write that was killed part-way.
constexpr std::string_view kTempMark = ".skvtmp-";
constexpr int kTempRandom = 6;

// The mode a new file gets: what open() with 0666 would give under the umask.
mode_t newFileMode() {
  static const mode_t mode = [] {
    const mode_t mask = umask(0);
    umask(mask);
    return mode_t(0666 & ~mask);
  }();
  return mode;
}

// Follows `path` through symlinks to the file they name, so a write replaces
// the target and keeps the link. False on a loop or an unreadable link.
bool followLinks(std::string& path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;  // missing or not a link
    char buf[PATH_MAX];
    const ssize_t n = readlink(path.c_str(), buf, sizeof buf - 1);
    if (n <= 0) return false;
    const std::string link(buf, size_t(n));
    const size_t slash = path.rfind('/');
    if (link.front() == '/' || slash == std::string::npos) {
      path = link;
    } else {
      path = path.substr(0, slash + 1) + link;
    }
  }
  return false;
}

// The names of the symlinks in a folder (and of entries whose type the
// folder does not tell).
std::unordered_set<std::string> linksInFolder(const std::string& dir) {
  std::unordered_set<std::string> links;
  DIR* d = opendir(dir.c_str());
  if (!d) return links;
  while (const dirent* e = readdir(d)) {
    if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) links.insert(e->d_name);
  }
  closedir(d);
  return links;
}

// True when the existing file `st` at `path` may be replaced: its mode gives
// someone write access and we are allowed to write it. The mode is checked
// by itself too, so even a privileged run keeps a file the player made
// read-only.
bool writableAsItStands(const std::string& path, const struct stat& st) {
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Reads past the rest of an overlong line, up to and including its LF or
// byte 0 (or to the end of the file), in large blocks rather than byte by byte.
void skipRestOfLine(std::FILE* stream) {
  char block[1 << 16];
  for (;;) {
    const size_t got = std::fread(block, 1, sizeof block, stream);
    if (got == 0) return;
    size_t end = got;
    if (const void* lf = std::memchr(block, '\n', end)) end = size_t(static_cast<const char*>(lf) - block);
    if (const void* nul = std::memchr(block, 0, end)) end = size_t(static_cast<const char*>(nul) - block);
    if (end < got) {
      fseeko(stream, off_t(end + 1) - off_t(got), SEEK_CUR);  // back to just after the line's end
      return;
    }
  }
}

// The target a temporary of a write stands beside: the name without
// ".skvtmp-" and mkstemp's six letters or digits at its end; empty when
// `name` is no such temporary.
std::string_view targetOfTemporary(std::string_view name) {
  const size_t suffix = kTempMark.size() + kTempRandom;
  if (name.size() <= suffix || name.substr(name.size() - suffix, kTempMark.size()) != kTempMark) return {};
  for (const char c : name.substr(name.size() - kTempRandom)) {
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit) return {};
  }
  return name.substr(0, name.size() - suffix);
}

// Removes the stale temporaries of the game's writes in `base`/`folder`;
// with `depth` 1 also in its folders. A temporary whose lock is held belongs
// to a live write.
int sweepFolder(const std::string& base, const std::string& folder, int depth,
                Platform::WrittenFileTest isWritten) {
  const std::string dir = base.empty() ? folder : folder.empty() ? base : base + "/" + folder;
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return 0;
  int removed = 0;
  while (const dirent* e = readdir(d)) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    const std::string path = (dir.empty() ? "" : dir + "/") + std::string(name);
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      if (depth > 0)
        removed +=
            sweepFolder(base, (folder.empty() ? "" : folder + "/") + std::string(name), depth - 1, isWritten);
      continue;
    }
    const std::string_view target = targetOfTemporary(name);
    if (!S_ISREG(st.st_mode) || target.empty() || !isWritten(folder, target)) continue;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && unlink(path.c_str()) == 0) {
      std::fprintf(stderr, "note: removed %s, left by a write that was killed part-way\n", path.c_str());
      ++removed;
    }
    close(fd);
  }
  closedir(d);
  return removed;
}

}  // namespace

std::FILE* openRegularFile(const std::string& path, std::string& why) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = errno == ENOENT ? "file not found" : std::strerror(errno);
    return nullptr;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file";
    close(fd);
    return nullptr;
  }
  // Reads of a regular file never wait; the flag goes all the same.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* stream = fdopen(fd, "rb");
  if (!stream) {
    why = std::strerror(errno);
    close(fd);
  }
  return stream;
}

Platform::OpenFile::~OpenFile() {
  if (stream) std::fclose(stream);
  if (writing && !temp.empty()) unlink(temp.c_str());
}

int Platform::FileType(std::string_view path) {
  const std::string resolved = resolve(path);
  settleForRead(resolved);
  struct stat st;
  if (stat(resolved.c_str(), &st) != 0) return 0;
  if (S_ISDIR(st.st_mode)) return 2;
  return 1;
}

int32_t Platform::addFile(std::unique_ptr<OpenFile> file) {
  // Handles count up and skip those still open, so a handle is not given
  // again while files stay open; a closed file's slot is freed at once.
  do {
    lastFile_ = lastFile_ == INT32_MAX ? 1 : lastFile_ + 1;
  } while (files_.count(lastFile_) != 0);
  files_.emplace(lastFile_, std::move(file));
  return lastFile_;
}

int32_t Platform::ReadFile(std::string_view path) {
  const std::string resolved = resolve(path);
  settleForRead(resolved);
  std::string why;
  std::FILE* stream = openRegularFile(resolved, why);
  if (!stream) return 0;
  auto file = std::make_unique<OpenFile>();
  file->stream = stream;
  file->target = resolved;
  return addFile(std::move(file));
}

int openWriteTemporary(std::string& target, std::string& temp) {
  if (!followLinks(target)) return -1;
  struct stat st;
  const bool exists = stat(target.c_str(), &st) == 0;
  // A folder, a pipe or a device is never replaced, nor a file the player
  // made read-only.
  if (exists && (!S_ISREG(st.st_mode) || !writableAsItStands(target, st))) return -1;
  temp = target + std::string(kTempMark) + std::string(size_t(kTempRandom), 'X');
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return -1;  // folder missing or not writable
  // Locked until the rename, so the start-up sweep leaves it alone.
  flock(fd, LOCK_EX | LOCK_NB);
  // The new file takes the old one's mode and owner, or the usual mode.
  fchmod(fd, exists ? (st.st_mode & 07777) : newFileMode());
  if (exists && geteuid() == 0 && fchown(fd, st.st_uid, st.st_gid) != 0) {
    // a root-owned copy is still the player's content; nothing more to do
  }
  return fd;
}

int32_t Platform::WriteFile(std::string_view path) {
  std::string target = resolve(path);
  std::string linked = target;
  if (followLinks(linked)) later_->settleForWrite(linked);  // this write replaces a pending one
  std::string temp;
  const int fd = openWriteTemporary(target, temp);
  if (fd < 0) return 0;
  std::FILE* stream = fdopen(fd, "wb");
  if (!stream) {
    close(fd);
    unlink(temp.c_str());
    return 0;
  }
  auto file = std::make_unique<OpenFile>();
  file->stream = stream;
  file->writing = true;
  file->target = target;
  file->temp = temp;
  return addFile(std::move(file));
}

void Platform::WriteFilesLater(const std::vector<std::string>& paths, std::string content) {
  // One look at each folder finds the symlinks among the files, instead of
  // one lstat per file: a write keeps its place in the queue under the file
  // a link names.
  std::unordered_map<std::string, std::unordered_set<std::string>> linksIn;
  std::vector<LaterWrites::Job> jobs;
  jobs.reserve(paths.size());
  for (const std::string& path : paths) {
    LaterWrites::Job job{resolve(path), ""};
    const size_t slash = job.shown.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : job.shown.substr(0, slash + 1);
    auto links = linksIn.find(dir);
    if (links == linksIn.end()) links = linksIn.emplace(dir, linksInFolder(dir)).first;
    job.target = job.shown;
    if (links->second.count(job.shown.substr(slash + 1)) != 0) {
      followLinks(job.target);  // on a loop the write fails later with the usual warning
    }
    jobs.push_back(std::move(job));
  }
  later_->add(std::move(jobs), std::move(content));
}

void Platform::finishLaterWrites() { later_->finishAll(); }

bool Platform::laterWritesDone() { return later_->idle(); }

void Platform::settleForRead(const std::string& resolved) {
  if (later_->idle()) return;
  std::string target = resolved;
  if (followLinks(target)) later_->settleForRead(target);
}

Platform::OpenFile* Platform::openFile(int32_t file) {
  const auto it = files_.find(file);
  return it == files_.end() ? nullptr : it->second.get();
}

std::string Platform::ReadLine(int32_t file) {
  OpenFile* f = openFile(file);
  if (!f) fatal("ReadLine");
  std::string line;
  if (f->writing) return line;  // nothing to read from a file being written
  for (;;) {
    const int c = getc_unlocked(f->stream);
    if (c == EOF || c == '\n' || c == 0) break;
    if (c == '\r') continue;  // dropped wherever it stands
    line.push_back(char(c));
    if (line.size() == kMaxLineKept) {
      skipRestOfLine(f->stream);
      break;
    }
  }
  return line;
}

void Platform::WriteLine(int32_t file, std::string_view text) {
  OpenFile* f = openFile(file);
  if (!f) fatal("WriteLine");
  if (!f->writing) return;  // a file opened for reading takes no lines
  if (std::fwrite(text.data(), 1, text.size(), f->stream) != text.size() ||
      std::fwrite("\r\n", 1, 2, f->stream) != 2) {
    f->failed = true;
  }
}

bool Platform::CloseFile(int32_t file) {
  OpenFile* f = openFile(file);
  if (!f) fatal("CloseFile");
  bool ok = true;
  if (f->writing) {
    if (std::fflush(f->stream) != 0 || std::ferror(f->stream)) f->failed = true;
    // Renamed while still open and locked, so no sweep can take it first.
    if (!f->failed && std::rename(f->temp.c_str(), f->target.c_str()) == 0) {
      f->temp.clear();  // renamed: nothing left to remove
    } else {
      std::fprintf(stderr, "warning: cannot write %s; the old file is kept\n", f->target.c_str());
      ok = false;
    }
  }
  files_.erase(file);  // the destructor closes and removes a temporary that was not renamed
  return ok;
}

int Platform::sweepTemporaries(WrittenFileTest isWritten) { return sweepFolder(baseDir_, "", 1, isWritten); }

}  // namespace plat
