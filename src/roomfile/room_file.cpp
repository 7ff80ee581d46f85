// Room file paths, the read and write of the 832 stored values, the state file read.
#include "roomfile/room_file.h"

#include <iostream>

namespace roomfile {
namespace {

// A room folder's name is this prefix followed directly by the world number, which
// isRoomOrStateFile checks as two separate parts.
constexpr std::string_view kRoomFolder = "level";  // and the world's number
// The state-file folders of sets 1, 2 and 3.
constexpr std::string_view kStateFolders[3] = {"level_zatichki", "level_zatichki2", "level_zatichki3"};

// "x<column>y<row>.txt"
std::string roomFileName(int32_t column, int32_t row) {
  // For example, column 3 and row -2 give "x3y-2.txt".
  return "x" + plat::IntToString(column) + "y" + plat::IntToString(row) + ".txt";
}

// Whether `text` is a number as IntToString writes it: an optional minus,
// then digits with no leading zero (and no "-0").
bool isWrittenNumber(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  // An empty string or a lone "-" is empty by now and fails. "0" passes, but "-0" and "07" fail,
  // so each value has exactly one accepted spelling.
  if (text.empty() || (text.front() == '0' && (negative || text.size() > 1))) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::string roomFilePath(int32_t l, int32_t column, int32_t row) {
  // The separator is a backslash. For example, l = 2, column 3, row 4 give "level2\x3y4.txt".
  return std::string(kRoomFolder) + plat::IntToString(l) + "\\" + roomFileName(column, row);
}

std::string stateFilePath(int set, int32_t column, int32_t row) {
  // Any set other than 1 or 2, including 0, maps to the third folder.
  return std::string(kStateFolders[set == 1 ? 0 : set == 2 ? 1 : 2]) + "\\" + roomFileName(column, row);
}

bool isRoomOrStateFile(std::string_view folder, std::string_view name) {
  // A bare "level" fails here because isWrittenNumber rejects the empty rest; "level07" fails too.
  const bool roomFolder = folder.substr(0, kRoomFolder.size()) == kRoomFolder &&
                          isWrittenNumber(folder.substr(kRoomFolder.size()));
  bool stateFolder = false;
  for (const std::string_view f : kStateFolders) stateFolder = stateFolder || folder == f;
  constexpr std::string_view kEnd = ".txt";
  // The name needs at least one character between the leading 'x' and ".txt", so "x.txt" is
  // rejected.
  if ((!roomFolder && !stateFolder) || name.size() <= 1 + kEnd.size() || name.front() != 'x' ||
      name.substr(name.size() - kEnd.size()) != kEnd)
    return false;
  const std::string_view numbers = name.substr(1, name.size() - 1 - kEnd.size());  // "<column>y<row>"
  // The split is at the first 'y'. For "x1y2y3.txt" the row becomes "2y3", which fails the number
  // check.
  const size_t y = numbers.find('y');
  return y != std::string_view::npos && isWrittenNumber(numbers.substr(0, y)) &&
         isWrittenNumber(numbers.substr(y + 1));
}

int32_t openForReading(plat::Platform& p, const std::string& path) {
  const int type = p.FileType(path);
  // FileType 0 means missing and is silent; only 1 is read, and any other value is warned about
  // and treated as missing.
  if (type == 0) return 0;
  // Present but not readable: treated exactly like a missing file.
  if (type != 1) {
    std::cerr << "warning: " << path << " is a folder, not a file; treated as missing\n";
    return 0;
  }
  const int32_t file = p.ReadFile(path);
  if (file == 0) std::cerr << "warning: cannot open " << path << " for reading; treated as missing\n";
  return file;
}

bool readStateFile(plat::Platform& p, const std::string& path, CellTable& flags) {
  const int32_t file = openForReading(p, path);
  if (file == 0) return false;
  // Flags are written only after the open succeeds, so a missing file leaves them unchanged.
  for (int c = 1; c <= kCells; ++c) flags[c] = plat::StringToInt(p.ReadLine(file));
  p.CloseFile(file);
  return true;
}

bool readRoomFile(plat::Platform& p, const std::string& path, Room& room) {
  const int32_t file = openForReading(p, path);
  if (file == 0) return false;
  // The eight tables are read in kRoomFileBlocks order, 104 lines each, giving all 832 values.
  for (CellTable Room::*block : kRoomFileBlocks) {
    CellTable& table = room.*block;
    for (int c = 1; c <= kCells; ++c) table[c] = plat::StringToInt(p.ReadLine(file));
  }
  p.CloseFile(file);
  return true;
}

bool writeRoomFile(plat::Platform& p, const std::string& path, const Room& room) {
  const int32_t file = p.WriteFile(path);
  if (file == 0) {
    std::cerr << "warning: cannot write room file " << path << "\n";
    return false;
  }
  for (CellTable Room::*block : kRoomFileBlocks) {
    const CellTable& table = room.*block;
    for (int c = 1; c <= kCells; ++c) p.WriteLine(file, plat::IntToString(table[c]));
  }
  // The CloseFile result is returned, so a failure at close also reports false.
  return p.CloseFile(file);
}

std::string stateFileText(const CellTable& flags) {
  std::string text;
  // The reservation covers one digit plus CR LF per cell; longer numbers just let the string grow.
  text.reserve(kCells * 3);
  for (int c = 1; c <= kCells; ++c) text += plat::IntToString(flags[c]) + "\r\n";
  return text;
}

}  // namespace roomfile
