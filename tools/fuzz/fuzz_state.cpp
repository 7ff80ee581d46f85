// Fuzz target: the same bytes as a room state file and as the save file,
// read the way the room read and F3 at the title read them.
#include <memory>

#include "fuzz_input.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "roomfile/room_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::writeInput("level_zatichki/x1y1.txt", data, size);
  fuzz::writeInput("save/sk.txt", data, size);
  plat::Platform p(std::make_unique<plat::HeadlessBackend>(), fuzz::scratchDir());
  CellTable flags{};
  roomfile::readStateFile(p, "level_zatichki\\x1y1.txt", flags);
  // The save file: four numbers.
  const int32_t file = p.ReadFile("save\\sk.txt");
  if (file != 0) {
    for (int i = 0; i < 4; ++i) plat::StringToInt(p.ReadLine(file));
    p.CloseFile(file);
  }
  return 0;
}
