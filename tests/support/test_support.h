// Helpers shared by the tests over the platform: temporary folders and game
// folders, whole-file reads and writes, a headless platform. The harness
// that runs the whole game is support/game_harness.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless_backend.h"
#include "platform/platform.h"

namespace testsupport {

// A fresh temporary folder, removed with everything in it at destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& rel) const { return path_ + "/" + rel; }

 private:
  std::string path_;
};

// The game folder that the build made (pictures, sounds, worlds).
std::string builtGameDir();
// The repository's committed room files, one folder per world (level0, ...).
std::string worldsDir();

// Fills `dir` like a fresh game folder: links to the built pictures and
// sounds, copies of the committed world folders (not the game folder's,
// which may hold the editor's unsaved-to-repository work), empty state-file
// and save folders.
void makeGameDir(const std::string& dir);

std::string readWholeFile(const std::string& path);

// Runs `call` and expects it to end the run as a 0 handle does: status 1 and
// the Null-object message naming `operation` on stderr.
void expectNullObjectExit(plat::Platform& p, const std::string& operation,
                          const std::function<void(plat::Platform&)>& call);
void writeWholeFile(const std::string& path, const std::string& bytes);

// A headless platform over a temporary folder. With `gameDir` true the
// folder is a full game folder (see makeGameDir), else it is empty.
struct HeadlessRig {
  explicit HeadlessRig(bool gameDir = false);
  TempDir dir;
  plat::HeadlessBackend* backend = nullptr;  // owned by `p`
  std::unique_ptr<plat::Platform> p;
};

// A fresh game folder (see makeGameDir) in a temporary folder.
struct GameDir {
  GameDir() { makeGameDir(dir.path()); }
  TempDir dir;
};

}  // namespace testsupport
