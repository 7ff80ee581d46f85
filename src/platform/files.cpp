// Text files: type test, line reading and writing. A file opened for writing
// is written to a temporary file beside it and renamed over the target when
// it is closed, so a crash or a full disk never leaves a half-written file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/open_file.h"
#include "platform/platform.h"

namespace plat {

namespace {

// Temporary names are unique within the process: the counter, with the pid
// for other processes writing into the same folder.
std::string temporaryName(const std::string& target) {
  static unsigned counter = 0;
  return target + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

}  // namespace

Platform::OpenFile::~OpenFile() {
  if (stream) std::fclose(stream);
  if (writing && !temp.empty()) unlink(temp.c_str());
}

int Platform::FileType(std::string_view path) {
  struct stat st;
  if (stat(resolve(path).c_str(), &st) != 0) return 0;
  if (S_ISDIR(st.st_mode)) return 2;
  return 1;
}

int32_t Platform::ReadFile(std::string_view path) {
  const std::string target = resolve(path);
  const int fd = open(target.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat st;
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {  // a folder opens but cannot be read
    close(fd);
    return 0;
  }
  std::FILE* stream = fdopen(fd, "rb");
  if (!stream) {
    close(fd);
    return 0;
  }
  auto file = std::make_unique<OpenFile>();
  file->stream = stream;
  file->target = target;
  files_.push_back(std::move(file));
  return int32_t(files_.size());
}

int32_t Platform::WriteFile(std::string_view path) {
  const std::string target = resolve(path);
  struct stat st;
  if (stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return 0;  // a folder cannot be replaced
  const std::string temp = temporaryName(target);
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return 0;  // folder missing or not writable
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
  files_.push_back(std::move(file));
  return int32_t(files_.size());
}

Platform::OpenFile* Platform::openFile(int32_t file) {
  if (file <= 0 || size_t(file) > files_.size()) return nullptr;
  return files_[size_t(file) - 1].get();
}

std::string Platform::ReadLine(int32_t file) {
  OpenFile* f = openFile(file);
  if (!f) fatal("ReadLine");
  std::string line;
  if (f->writing) return line;  // nothing to read from a file being written
  for (;;) {
    const int c = std::getc(f->stream);
    if (c == EOF || c == '\n' || c == 0) break;
    if (c == '\r') continue;  // dropped wherever it stands
    line.push_back(char(c));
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

void Platform::CloseFile(int32_t file) {
  OpenFile* f = openFile(file);
  if (!f) fatal("CloseFile");
  if (f->writing) {
    if (std::fflush(f->stream) != 0 || std::ferror(f->stream)) f->failed = true;
    if (std::fclose(f->stream) != 0) f->failed = true;
    f->stream = nullptr;
    if (!f->failed && std::rename(f->temp.c_str(), f->target.c_str()) == 0) {
      f->temp.clear();  // renamed: nothing left to remove
    } else {
      std::fprintf(stderr, "warning: cannot write %s; the old file is kept\n", f->target.c_str());
    }
  }
  files_[size_t(file) - 1].reset();  // the destructor removes a temporary that was not renamed
}

}  // namespace plat
