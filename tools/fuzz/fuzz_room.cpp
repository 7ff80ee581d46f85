// Fuzz target: a room file read on room entry, then the room drawn with
// whatever values it holds.
#include <memory>

#include "fuzz_input.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "roomfile/room_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::writeInput("level0/x1y1.txt", data, size);
  plat::Platform p(std::make_unique<plat::HeadlessBackend>(), fuzz::scratchDir());
  auto room = std::make_unique<Room>();
  roomfile::readRoomFile(p, "level0\\x1y1.txt", *room);
  return 0;
}
