// Tests of decoding ahead at start-up: the loads that follow give, keep and
// report exactly what they would without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// One load to make: a sound, a whole picture when n is 0, or else an animated picture cut into n
// frames of w by h.
struct Load {
  bool sound;
  std::string path;
  int w = 0, h = 0, n = 0;  // n = 0: a whole picture
};

// What one run of loads gives, compared field by field between runs with and without prefetching.
struct Outcome {
  std::vector<int32_t> handles;
  std::vector<std::vector<uint16_t>> colours;  // frame 0 of every picture loaded
  std::string err;
};

// Each call builds a fresh rig with its own copy of the files in dir, so runs share no decoded
// state; prefetching, when asked for, happens before stderr is captured and before any load.
Outcome loadAll(const std::string& dir, const std::vector<Load>& loads, const std::vector<Load>& ahead) {
  testsupport::HeadlessRig rig;
  for (const char* sub : {"sounds", "sprites"}) fs::create_directories(rig.dir.file(sub));
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    // Paths keep their place relative to dir, so the same relative paths resolve in every rig.
    if (e.is_regular_file()) fs::copy_file(e.path(), rig.dir.file(fs::relative(e.path(), dir).string()));
  }
  if (!ahead.empty()) {
    std::vector<std::string> sounds;
    std::vector<plat::Platform::PictureRequest> pictures;
    for (const Load& l : ahead) {
      if (l.sound) {
        sounds.push_back(l.path);
      } else {
        pictures.push_back({l.path, l.w, l.h, l.n});
      }
    }
    rig.p->Prefetch(sounds, pictures);
  }
  Outcome out;
  testing::internal::CaptureStderr();
  for (const Load& l : loads) {
    // Pictures are loaded with -1 as the last argument in both branches, so whole and animated
    // loads are treated alike.
    const int32_t h = l.sound    ? rig.p->LoadSound(l.path, 0)
                      : l.n == 0 ? rig.p->LoadImage(l.path, -1)
                                 : rig.p->LoadAnimImage(l.path, l.w, l.h, 0, l.n, -1);
    out.handles.push_back(h);
    // Only successful picture loads add colours, so colours lines up with the nonzero picture
    // handles in order.
    if (!l.sound && h != 0) out.colours.push_back(rig.p->image(h)->rgb565[0]);
  }
  out.err = testing::internal::GetCapturedStderr();
  return out;
}

TEST(Prefetch, LoadsGiveAndReportTheSameWithAndWithoutIt) {
  const std::string built = testsupport::builtGameDir();
  testsupport::TempDir files;
  fs::create_directories(files.file("sounds"));
  fs::create_directories(files.file("sprites"));
  for (const char* f : {"sounds/intro.ogg", "sounds/boom.ogg", "sounds/shag.ogg", "tab1.png",
                        "sprites/qd1.png", "sprites/skarvonel.png"}) {
    fs::copy_file(built + "/" + f, files.file(f));
  }
  // Neither bad file can decode: the Ogg is plain filler, and the PNG has a valid signature
  // followed by zeros.
  testsupport::writeWholeFile(files.file("sounds/bad.ogg"), std::string(3000, 'x'));
  testsupport::writeWholeFile(files.file("sprites/bad.png"), "\x89PNG\r\n\x1a\n" + std::string(50, '\0'));

  // Repeats, missing files, bad files and two frame counts of the same picture are mixed so that
  // handles and warnings depend on load order.
  const std::vector<Load> loads = {
      {true, "sounds\\boom.ogg"},      {true, "sounds\\shag.ogg"},        {true, "sounds\\shag.ogg"},
      {true, "sounds\\missing.ogg"},   {true, "sounds\\intro.ogg"},       {true, "sounds\\bad.ogg"},
      {false, "sprites\\qd1.png"},     {false, "tab1.png", 48, 48, 64},   {false, "sprites\\bad.png"},
      {false, "tab1.png", 48, 48, 65}, {false, "sprites\\skarvonel.png"}, {false, "sprites\\missing.png"},
      {false, "tab1.png", 48, 48, 64},
  };
  const Outcome plain = loadAll(files.path(), loads, {});
  ASSERT_EQ(plain.handles.size(), loads.size());
  // The baseline must print warnings, otherwise matching err between runs would prove nothing.
  ASSERT_NE(plain.err, "");

  struct Case {
    const char* name;
    std::vector<Load> ahead;
  };
  // The last case also prefetches a sound that no load asks for, which must change neither handles
  // nor warnings.
  const Case cases[] = {
      {"every load ahead", loads},
      {"some ahead, the rest loaded on the spot", {loads[4], loads[7], loads[10]}},
      {"ahead in another order, with files never loaded",
       {loads[12], {true, "sounds\\none.ogg"}, loads[0], loads[6]}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome ahead = loadAll(files.path(), loads, c.ahead);
    EXPECT_EQ(ahead.handles, plain.handles);
    EXPECT_EQ(ahead.err, plain.err);
    EXPECT_TRUE(ahead.colours == plain.colours);
  }
}

}  // namespace
