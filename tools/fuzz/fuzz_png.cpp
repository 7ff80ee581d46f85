// Fuzz target: a picture loaded whole and as a sheet of 48 x 48 tiles, then
// drawn and tested for overlap.
#include <memory>

#include "fuzz_input.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::writeInput("pic.png", data, size);
  plat::Platform p(std::make_unique<plat::HeadlessBackend>(), fuzz::scratchDir());
  const int32_t whole = p.LoadImage("pic.png");
  const int32_t sheet = p.LoadAnimImage("pic.png", 48, 48, 0, 2);
  if (whole != 0) {
    p.DrawImage(whole, -3, 5, 0);
    p.TileImage(whole);
    p.ImagesCollide(whole, 0, 0, 0, whole, 1, 1, 0);
  }
  if (sheet != 0) {
    p.DrawImage(sheet, 600, 460, 1);
    if (whole != 0) p.ImagesCollide(whole, 10, 10, 0, sheet, 20, 20, 1);
  }
  return 0;
}
