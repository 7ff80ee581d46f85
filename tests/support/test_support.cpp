// Helpers shared by the tests.
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace testsupport {

// mkdtemp swaps the trailing XXXXXX for a unique suffix in place and creates the folder, so the
// template is copied into a writable buffer with a closing NUL; if it fails, the constructor
// throws and no TempDir exists.
TempDir::TempDir() {
  std::string tmpl = (fs::temp_directory_path() / "skv-test-XXXXXX").string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
  path_ = buf.data();
}

// Owner permissions are added back first so that a test which made a folder unreadable or
// unwritable cannot stop remove_all. The error_code forms keep the destructor from throwing, and a
// removal that fails goes unreported.
TempDir::~TempDir() {
  std::error_code ec;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

// Both paths come from the build as the SKV_GAME_DIR and SKV_WORLDS_DIR macros.
std::string builtGameDir() { return SKV_GAME_DIR; }
std::string worldsDir() { return SKV_WORLDS_DIR; }

void makeGameDir(const std::string& dir) {
  const fs::path src = builtGameDir();
  for (const auto& entry : fs::directory_iterator(src)) {
    const std::string name = entry.path().filename().string();
    const fs::path dst = fs::path(dir) / name;
    // Folders named level_zatichki* and the save folder start empty. Other folders whose names
    // begin with "level" are left out here and copied from worldsDir below. Everything else is
    // symlinked, files named level* included.
    if (name.rfind("level_zatichki", 0) == 0 || name == "save") {
      fs::create_directories(dst);
    } else if (name.rfind("level", 0) != 0 || !entry.is_directory()) {
      fs::create_symlink(entry.path(), dst);
    }
  }
  for (const auto& entry : fs::directory_iterator(worldsDir()))
    fs::copy(entry.path(), fs::path(dir) / entry.path().filename(), fs::copy_options::recursive);
}

// A file that cannot be opened gives an empty string rather than an error.
std::string readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeWholeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Only plat::ProgramExit is caught. If `call` returns normally, status stays -1 and the status
// check fails.
void expectNullObjectExit(plat::Platform& p, const std::string& operation,
                          const std::function<void(plat::Platform&)>& call) {
  SCOPED_TRACE(operation);
  testing::internal::CaptureStderr();
  int status = -1;
  try {
    call(p);
  } catch (const plat::ProgramExit& e) {
    status = e.status;
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("Attempt to access field or method of Null object"), std::string::npos) << err;
  EXPECT_NE(err.find(operation), std::string::npos) << err;
}

// `dir` is declared before `p`, so its folder exists when the platform is built on it. The raw
// backend pointer is taken before ownership moves into the platform.
HeadlessRig::HeadlessRig(bool gameDir) {
  if (gameDir) makeGameDir(dir.path());
  auto backend = std::make_unique<plat::HeadlessBackend>();
  this->backend = backend.get();
  p = std::make_unique<plat::Platform>(std::move(backend), dir.path());
}

}  // namespace testsupport
