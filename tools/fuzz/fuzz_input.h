// Shared by the fuzz targets: the libFuzzer entry point each one defines,
// and a scratch folder where each input is written as the file the game
// would read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// A folder made once per process (removed at exit), with `level0` and
// `level_zatichki` folders in it.
const std::string& scratchDir();
// Writes the input to `rel` in the scratch folder and returns its path.
std::string writeInput(const std::string& rel, const uint8_t* data, size_t size);

}  // namespace fuzz
