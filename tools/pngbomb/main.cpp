// pngbomb: writes a picture whose image data goes on inflating zeros after
// its last row, to measure the picture loader with probe.
//
//   pngbomb OUT.png WIDTH HEIGHT DEPTH ZERO_MIB [--interlaced]
//
// DEPTH is 8 or 16 (bits a sample, RGBA); ZERO_MIB is how many MiB of zeros
// the stream holds after the rows (about 1 KB of file each). Prints the
// file's size. Exit status 0, or 2 with the reason on stderr.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "png_bomb.h"

int main(int argc, char** argv) {
  const bool interlaced = argc == 7 && std::string(argv[6]) == "--interlaced";
  if (argc != 6 && !interlaced) {
    std::cerr << "usage: pngbomb OUT.png WIDTH HEIGHT DEPTH ZERO_MIB [--interlaced]\n";
    return 2;
  }
  try {
    const pngbomb::Shape shape{std::stoi(argv[2]), std::stoi(argv[3]), std::stoi(argv[4]), interlaced};
    const std::string png = pngbomb::inflatingPng(shape, std::stoull(argv[5]));
    std::ofstream out(argv[1], std::ios::binary);
    if (!out.write(png.data(), std::streamsize(png.size())) || !out.flush()) {
      std::cerr << "pngbomb: cannot write " << argv[1] << "\n";
      return 2;
    }
    std::cout << argv[1] << ": " << png.size() << " bytes\n";
  } catch (const std::exception& e) {
    std::cerr << "pngbomb: " << e.what() << "\n";
    return 2;
  }
  return 0;
}
