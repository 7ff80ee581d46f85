// The record behind a file handle and the guarded open that every reader in
// the platform layer uses (private to the platform layer).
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
  std::string target;   // writing: the file replaced on close (a symlink already followed)
  std::string temp;     // writing only: the temporary file renamed on close

  OpenFile() = default;
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  // Closes the stream; a write never finished by CloseFile leaves no temporary behind.
  ~OpenFile();
};

// Opens `path` for reading only when it is a regular file (a symlink is
// followed). The open never blocks, so a named pipe or a device in place of
// a file is refused at once instead of hanging the game. Null with the
// reason in `why` otherwise.
std::FILE* openRegularFile(const std::string& path, std::string& why);

// Opens a locked temporary beside `target` for writing it as a whole, after
// following `target` through symlinks to the file they name. -1 when the
// file cannot be written as it stands (a folder, a pipe, a device, a file
// made read-only, a missing or unwritable folder). The temporary takes the
// old file's mode and owner, or the usual mode for a new file.
int openWriteTemporary(std::string& target, std::string& temp);

}  // namespace plat
