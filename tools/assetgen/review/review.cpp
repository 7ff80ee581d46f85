// The review pictures: contact sheets of the drawn pictures and the rooms.
#include "review.h"

#include <filesystem>

#include "art.h"
#include "contact.h"

namespace review {

namespace fs = std::filesystem;

bool writeReview(const std::string& outDir, const std::string& worldsDir, std::string& error) {
  std::error_code ec;
  fs::create_directories(outDir, ec);
  if (ec || !fs::is_directory(outDir)) {
    error = outDir + ": cannot create the folder (" + ec.message() + ")";
    return false;
  }
  return art::writeContactSheets(art::drawEverything(), worldsDir, outDir, error);
}

}  // namespace review
