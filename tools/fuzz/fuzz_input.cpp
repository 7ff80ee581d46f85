// The scratch folder of the fuzz targets.
#include "fuzz_input.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace fuzz {

namespace {

struct Scratch {
  std::string path;
  Scratch() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "skv-fuzz-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    // mkdtemp fills in the trailing XXXXXX in place, so it needs this writable, NUL-terminated
    // copy, and the path is read back from buf.
    if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
    path = buf.data();
    std::filesystem::create_directory(path + "/level0");
    std::filesystem::create_directory(path + "/level_zatichki");
    std::filesystem::create_directory(path + "/save");
  }
  ~Scratch() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor at exit.
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

const std::string& scratchDir() {
  // Built on the first call only, so every call shares one folder until the process exits.
  static Scratch scratch;
  return scratch.path;
}

std::string writeInput(const std::string& rel, const uint8_t* data, size_t size) {
  const std::string path = scratchDir() + "/" + rel;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  // Opening with "wb" truncates, so an empty input leaves an empty file. A failed open or a short
  // write aborts.
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  return path;
}

}  // namespace fuzz
