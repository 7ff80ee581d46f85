// The record behind a file handle, shared by the platform core and the file
// operations (private to the platform layer).
#pragma once

#include <cstdio>
#include <string>

#include "platform/platform.h"

namespace plat {

// An open text file. A file opened for writing goes to `temp` in the target's
// folder; CloseFile renames it over `target` only when every write worked, so
// the target is never left half-written.
struct Platform::OpenFile {
  std::FILE* stream = nullptr;
  bool writing = false;
  bool failed = false;  // a write or flush went wrong: the target is kept
  std::string target;   // the resolved path asked for
  std::string temp;     // writing only: the temporary file renamed on close

  OpenFile() = default;
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  // Closes the stream; a write never finished by CloseFile leaves no temporary behind.
  ~OpenFile();
};

}  // namespace plat
