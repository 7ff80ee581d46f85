// Tests of files a hostile or unlucky player can put in the game folder:
// pipes and devices in place of files, huge pictures and lines, writes killed
// part-way, read-only files and symlinks. Every bad file is made here and fed
// through the game's own loaders.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/headless_backend.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "png_bomb.h"
#include "roomfile/room_file.h"
#include "support/game_harness.h"

// What zlib has inflated in this process. libpng calls inflate() through
// the dynamic linker, which finds this program's own first: it counts the
// bytes zlib gives and hands the call on.
std::atomic<uint64_t> inflatedBytes{0};

extern "C" int inflate(z_streamp strm, int flush) {
  using Inflate = int (*)(z_streamp, int);
  static const auto zlibInflate = reinterpret_cast<Inflate>(dlsym(RTLD_NEXT, "inflate"));
  const uInt room = strm->avail_out;
  const int ret = zlibInflate(strm, flush);
  inflatedBytes += room - strm->avail_out;
  return ret;
}

namespace {

namespace fs = std::filesystem;
using testsupport::HeadlessRig;
using testsupport::readWholeFile;
using testsupport::writeWholeFile;

// Ends the test process if a file operation blocks, instead of hanging the run.
struct HangGuard {
  HangGuard() { alarm(30); }
  ~HangGuard() { alarm(0); }
};

mode_t modeOf(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

std::vector<std::string> namesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A one-pixel PNG whose header then claims `w` x `h` (the header checksum
// fixed, the pixel data left as it is).
std::string pngClaiming(const std::string& dir, uint32_t w, uint32_t h) {
  const uint8_t px[4] = {10, 20, 30, 255};
  std::string why;
  EXPECT_TRUE(plat::writePng(dir + "/one.png", 1, 1, px, why)) << why;
  std::string png = readWholeFile(dir + "/one.png");
  // Signature (8), IHDR length (4), "IHDR" (4), width, height, ..., CRC of type + data.
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) png[at + size_t(i)] = char((v >> (24 - 8 * i)) & 0xFF);
  };
  put32(16, w);
  put32(20, h);
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 12; i < 12 + 4 + 13; ++i) {
    crc ^= uint8_t(png[i]);
    for (int b = 0; b < 8; ++b) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
  }
  put32(29, ~crc);
  return png;
}

TEST(HostileFiles, PipesAndDevicesCountAsMissingWithoutBlocking) {
  HangGuard guard;
  HeadlessRig rig(true);
  const std::string fifo = rig.dir.file("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0) << std::strerror(errno);
  // A pipe in place of each kind of file, directly or behind a symlink.
  struct Case {
    const char* path;
    const char* target;
  };
  const Case cases[] = {
      {"level0/x1y1.txt", nullptr}, {"level_zatichki/x1y1.txt", "pipe"},
      {"save/sk.txt", nullptr},     {"pic.png", "pipe"},
      {"sheet.png", nullptr},       {"snd.ogg", "pipe"},
      {"zero.txt", "/dev/zero"},
  };
  for (const Case& c : cases) {
    const std::string path = rig.dir.file(c.path);
    fs::remove(path);
    if (c.target) {
      fs::create_symlink(c.target[0] == '/' ? c.target : fifo, path);
    } else {
      ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
    }
  }
  testing::internal::CaptureStderr();
  plat::Platform& p = *rig.p;
  Room room{};
  room.tabf[1] = 77;
  EXPECT_FALSE(roomfile::readRoomFile(p, "level0\\x1y1.txt", room));
  EXPECT_FALSE(roomfile::readRoomFile(p, "zero.txt", room));
  EXPECT_EQ(room.tabf[1], 77) << "nothing of the room was read";
  CellTable flags{};
  EXPECT_FALSE(roomfile::readStateFile(p, "level_zatichki\\x1y1.txt", flags));
  // The save file: there (so F3 does not end the program) but unreadable.
  EXPECT_EQ(p.FileType("save\\sk.txt"), 1);
  EXPECT_EQ(p.ReadFile("save\\sk.txt"), 0);
  EXPECT_EQ(p.LoadImage("pic.png"), 0);
  EXPECT_EQ(p.LoadAnimImage("sheet.png", 48, 48, 0, 2), 0);
  EXPECT_EQ(p.LoadSound("snd.ogg"), 0);
  // A write never replaces a pipe.
  EXPECT_EQ(p.WriteFile("save\\sk.txt"), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("pic.png"), std::string::npos) << err;
  EXPECT_NE(err.find("snd.ogg"), std::string::npos) << err;
  struct stat st;
  ASSERT_EQ(lstat(rig.dir.file("save/sk.txt").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(p.openFiles(), 0u);
}

TEST(HostileFiles, F3WithAPipeForTheSaveFileWarnsAndTheTitleGoesOn) {
  HangGuard guard;
  testsupport::GameHarness h;
  fs::remove(h.dir.file("save/sk.txt"));
  ASSERT_EQ(mkfifo(h.dir.file("save/sk.txt").c_str(), 0666), 0);
  h.runTo(100);
  h.stepOnce();
  ASSERT_EQ(h.screen, game::Screen::Title);
  h.backend().tap(h.frame() + 1, plat::key::F3);
  testing::internal::CaptureStderr();
  h.runTo(h.frame() + 3);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(h.exitStatus.has_value());
  EXPECT_EQ(h.screen, game::Screen::Title);
  EXPECT_NE(err.find("save file"), std::string::npos) << err;
}

TEST(HostileFiles, PicturesLargerThanTheGameCanUseAreRefusedFromTheHeader) {
  HeadlessRig rig;
  struct Case {
    const char* name;
    uint32_t w, h;
    int frameW, frameH, frames;  // 0 frames: LoadImage
    bool loads;
  };
  const Case cases[] = {
      {"16384 x 16384 picture", 16384, 16384, 0, 0, 0, false},
      {"1281 x 1 picture", 1281, 1, 0, 0, 0, false},
      {"1 x 961 picture", 1, 961, 0, 0, 0, false},
      {"16384 x 16384 tile sheet", 16384, 16384, 48, 48, 64, false},
      {"3121 x 48 tile sheet", 3121, 48, 48, 48, 64, false},
      {"48 x 1 000 000 sheet", 48, 1000000, 48, 48, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeWholeFile(rig.dir.file("big.png"), pngClaiming(rig.dir.path(), c.w, c.h));
    testing::internal::CaptureStderr();
    const int32_t handle = c.frames == 0 ? rig.p->LoadImage("big.png")
                                         : rig.p->LoadAnimImage("big.png", c.frameW, c.frameH, 0, c.frames);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(handle != 0, c.loads);
    EXPECT_NE(err.find("big.png"), std::string::npos) << err;
  }
}

TEST(HostileFiles, PicturesUpToTheBoundsStillLoad) {
  HeadlessRig rig;
  struct Case {
    int w, h;
    int frameW, frameH, frames;  // 0 frames: LoadImage
  };
  const Case cases[] = {
      {1280, 960, 0, 0, 0},    // twice the screen each way
      {3072, 48, 48, 48, 64},  // 64 tiles in one row
      {48, 3072, 48, 48, 64},  // in one column
      {384, 384, 48, 48, 64},  // 8 x 8
      {1280, 960, 48, 48, 2},  // a small sheet may be as large as a picture
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " with " << c.frames << " frames");
    const std::vector<uint8_t> px(size_t(c.w) * size_t(c.h) * 4, 200);
    std::string why;
    ASSERT_TRUE(plat::writePng(rig.dir.file("ok.png"), c.w, c.h, px.data(), why)) << why;
    const int32_t handle = c.frames == 0 ? rig.p->LoadImage("ok.png")
                                         : rig.p->LoadAnimImage("ok.png", c.frameW, c.frameH, 0, c.frames);
    EXPECT_NE(handle, 0);
  }
}

// One PNG chunk: length, type, data, CRC of type and data.
std::string pngChunk(const std::string& type, const std::string& data) {
  std::string out;
  const auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out += char((v >> (24 - 8 * i)) & 0xFF);
  };
  put32(uint32_t(data.size()));
  out += type + data;
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), uInt(type.size()));
  crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size()));
  put32(uint32_t(crc));
  return out;
}

// `text` as one zlib stream, as zTXt, iTXt and iCCP hold it.
std::string deflated(const std::string& text) {
  uLongf size = compressBound(uLong(text.size()));
  std::string out(size, '\0');
  EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                      reinterpret_cast<const Bytef*>(text.data()), uLong(text.size()), 9),
            Z_OK);
  out.resize(size);
  return out;
}

// What a child process measured while loading one picture.
struct LoadOutcome {
  int32_t handle = 0;
  bool samePixels = false;     // as the plain picture
  long growthKiB = 0;          // of the peak resident size during the load
  uint64_t plainInflated = 0;  // bytes zlib inflated for the plain picture
  uint64_t inflated = 0;       // and for the file
  double seconds = 0;          // the load's wall time, printed only
  char warning[512] = {};
};

// Loads `plain` and then `file` with LoadImage in a fresh process, so the
// peak resident size starts from that process's own and measures the load
// alone.
LoadOutcome loadInChild(const std::string& dir, const std::string& plain, const std::string& file) {
  LoadOutcome out;
  int fds[2];
  if (pipe(fds) != 0) return out;
  std::fflush(nullptr);  // else the child may write what this process has not yet
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    LoadOutcome got;
    plat::Platform p(std::make_unique<plat::HeadlessBackend>(), dir);
    inflatedBytes = 0;
    const int32_t plainHandle = p.LoadImage(plain);
    got.plainInflated = inflatedBytes.exchange(0);
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    got.handle = p.LoadImage(file);
    got.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string err = testing::internal::GetCapturedStderr();
    getrusage(RUSAGE_SELF, &after);
    got.growthKiB = after.ru_maxrss - before.ru_maxrss;
    got.inflated = inflatedBytes;
    const plat::Image* reference = p.image(plainHandle);  // after the load, which may move the images
    const plat::Image* loaded = p.image(got.handle);
    got.samePixels =
        reference && loaded && loaded->rgb565 == reference->rgb565 && loaded->solid == reference->solid;
    std::snprintf(got.warning, sizeof got.warning, "%s", err.c_str());
    const bool sent = write(fds[1], &got, sizeof got) == ssize_t(sizeof got);
    _exit(sent ? 0 : 1);
  }
  close(fds[1]);
  if (child > 0) {
    if (read(fds[0], &out, sizeof out) != ssize_t(sizeof out)) out = LoadOutcome{};
    int status = 0;
    waitpid(child, &status, 0);
  }
  close(fds[0]);
  return out;
}

// The game reads pixels only: text, profiles and the like are neither kept
// nor inflated, whatever they would inflate to, and a file far larger than
// its pixels could need is refused from its header.
TEST(HostileFiles, PicturesFullOfTextCostNeitherMemoryNorLoads) {
  HangGuard guard;
  HeadlessRig rig;
  std::vector<uint8_t> px(48 * 48 * 4);
  for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t(i * 7 % 251);
  std::string why;
  ASSERT_TRUE(plat::writePng(rig.dir.file("plain.png"), 48, 48, px.data(), why)) << why;
  const std::string plain = readWholeFile(rig.dir.file("plain.png"));
  const std::string head = plain.substr(0, 33);                    // signature and IHDR
  const std::string pixels = plain.substr(33, plain.size() - 45);  // the IDAT chunks
  const std::string end = plain.substr(plain.size() - 12);         // IEND

  // 7.9 MB of text in under 8 KB each, which libpng by default inflates and keeps.
  const std::string inflated(7900000, 'a');
  const std::string ztxt = pngChunk("zTXt", std::string("Comment\0\0", 9) + deflated(inflated));
  const std::string itxt =
      pngChunk("iTXt", std::string("XML:com.adobe.xmp\0\1\0\0\0", 22) + deflated(inflated));
  const std::string icc = pngChunk("iCCP", std::string("ICC\0\0", 5) + deflated(inflated));
  const std::string splt = pngChunk("sPLT", std::string("pal\0\x08", 5) + std::string(6 * 10000, 'b'));
  const std::string unknown = pngChunk("prVt", std::string(60000, 'c'));
  std::string xmp = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:Seq>";
  while (xmp.size() < 1500000) xmp += "<rdf:li stEvt:action=\"saved\" stEvt:when=\"2024-05-01T10:00:00\"/>";
  xmp += "</rdf:Seq></x:xmpmeta>";
  const auto times = [](const std::string& chunk, int n) {
    std::string all;
    for (int i = 0; i < n; ++i) all += chunk;
    return all;
  };
  struct Case {
    const char* name;
    std::string file;
    bool loads;
  };
  const Case cases[] = {
      {"40 zTXt chunks of 7.9 MB inflated each", head + times(ztxt, 40) + pixels + end, true},
      {"40 compressed iTXt chunks", head + times(itxt, 40) + pixels + end, true},
      {"a colour profile, suggested palettes, unknown chunks",
       head + icc + times(splt, 4) + times(unknown, 4) + pixels + end, true},
      {"1.5 MB of XMP in an iTXt chunk, as a photo editor keeps its history",
       head + pngChunk("iTXt", std::string("XML:com.adobe.xmp\0\0\0\0\0", 22) + xmp) + pixels + end, true},
      {"32 MB of tEXt: within the room left for other chunks",
       head + pngChunk("tEXt", "Comment" + std::string(32000000, 'd')) + pixels + end, true},
      {"34 MB of tEXt beside 48 x 48 pixels",
       head + pngChunk("tEXt", "Comment" + std::string(34000000, 'd')) + pixels + end, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeWholeFile(rig.dir.file("text.png"), c.file);
    const LoadOutcome got = loadInChild(rig.dir.path(), "plain.png", "text.png");
    EXPECT_LT(got.growthKiB, 16 * 1024) << "KiB";
    if (c.loads) {
      EXPECT_NE(got.handle, 0) << got.warning;
      EXPECT_TRUE(got.samePixels);
    } else {
      EXPECT_EQ(got.handle, 0);
      EXPECT_NE(std::string(got.warning).find("far larger than its pixels need"), std::string::npos)
          << got.warning;
    }
  }
}

// A picture costs what its file holds: libpng inflates the image data up to
// the last row and no further (a row's worth past it at most), however far
// the stream goes on; the rest is read only for its CRC. Each file here is
// the worst of its size, zeros after the rows, 1 MiB of them to every KB.
TEST(HostileFiles, PicturesWhoseDataInflatesPastTheRowsAreInflatedOnlyToTheLastRow) {
  HeadlessRig rig;
  struct Case {
    const char* name;
    pngbomb::Shape shape;
    uint64_t zeroMiB;
  };
  const Case cases[] = {
      {"48 x 48, 1 GiB of zeros", {48, 48, 8, false}, 1024},
      {"48 x 48 interlaced, 1 GiB of zeros", {48, 48, 8, true}, 1024},
      {"1280 x 960, 10 GB of zeros", {1280, 960, 8, false}, 10000},
      {"1280 x 960 at 16 bits, 18 GB of zeros", {1280, 960, 16, false}, 18000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeWholeFile(rig.dir.file("plain.png"), pngbomb::inflatingPng(c.shape, 0));
    const std::string file = pngbomb::inflatingPng(c.shape, c.zeroMiB);
    writeWholeFile(rig.dir.file("zeros.png"), file);
    const LoadOutcome got = loadInChild(rig.dir.path(), "plain.png", "zeros.png");
    ASSERT_GT(got.plainInflated, 0u) << "libpng does not call this program's inflate()";
    EXPECT_NE(got.handle, 0) << got.warning;
    EXPECT_TRUE(got.samePixels);
    // The plain picture inflates to its rows exactly.
    EXPECT_LE(got.inflated, got.plainInflated + got.plainInflated / uint64_t(c.shape.height));
    // The pixels, as RGBA, and the picture kept: no more than the plain picture needs.
    EXPECT_LT(got.growthKiB, 16 * 1024 + int64_t(c.shape.width) * c.shape.height * 16 / 1024) << "KiB";
    std::printf(
        "[ figure   ] %s: %.1f MB file, %.0f KiB inflated (the rows: %.0f KiB), %.3f s, peak +%ld KiB\n",
        c.name, double(file.size()) / 1e6, double(got.inflated) / 1024, double(got.plainInflated) / 1024,
        got.seconds, got.growthKiB);
  }
}

// Every row must be in the file: image data that stops short of the last
// row is refused, whether its stream or the file ends there.
TEST(HostileFiles, PicturesWhoseDataEndsBeforeTheLastRowAreRefused) {
  HeadlessRig rig;
  const pngbomb::Shape plain{48, 48, 8, false}, interlaced{48, 48, 8, true};
  // The header and IEND around IDAT chunks of `rows` deflated in one stream.
  const auto withRows = [](const pngbomb::Shape& shape, const std::string& rows) {
    const std::string file = pngbomb::inflatingPng(shape, 0);
    return file.substr(0, 33) + pngChunk("IDAT", deflated(rows)) + file.substr(file.size() - 12);
  };
  const std::string rows = pngbomb::filteredRows(plain);
  const std::string passes = pngbomb::filteredRows(interlaced);
  const size_t lastPass = 24 * (1 + 48 * 4);                  // pass 6: every odd row, whole
  const std::string whole = pngbomb::inflatingPng(plain, 0);  // signature, IHDR, one IDAT, IEND
  const size_t halfTheData = 33 + 8 + (whole.size() - 33 - 12 - 12) / 2;
  struct Case {
    const char* name;
    std::string file;
    const char* reason;
  };
  const Case cases[] = {
      {"the stream ends after 47 of 48 rows", withRows(plain, rows.substr(0, rows.size() - 193)),
       "image data ends before the last row"},
      {"an interlaced stream ends before its last pass",
       withRows(interlaced, passes.substr(0, passes.size() - lastPass)),
       "image data ends before the last row"},
      {"an interlaced stream ends a row before its end",
       withRows(interlaced, passes.substr(0, passes.size() - 193)), "image data ends before the last row"},
      {"the file ends in the image data", whole.substr(0, halfTheData), "file ends before the last row"},
      {"the file ends after the image data", whole.substr(0, whole.size() - 12), "file ends before its IEND"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeWholeFile(rig.dir.file("short.png"), c.file);
    testing::internal::CaptureStderr();
    EXPECT_EQ(rig.p->LoadImage("short.png"), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
  }
  // The same rows, all of them, load.
  writeWholeFile(rig.dir.file("whole.png"), withRows(interlaced, passes));
  EXPECT_NE(rig.p->LoadImage("whole.png"), 0);
}

TEST(HostileFiles, AHugeLineIsReadToItsEndButKeptShort) {
  HeadlessRig rig;
  fs::create_directory(rig.dir.file("level0"));
  // The first value of a room followed by 8 MiB on the same line, then 831 lines.
  std::string file = "12" + std::string(size_t(8) << 20, 'x') + "\r\n";
  for (int i = 2; i <= 832; ++i) file += "3\r\n";
  writeWholeFile(rig.dir.file("level0/x1y1.txt"), file);
  Room room{};
  ASSERT_TRUE(roomfile::readRoomFile(*rig.p, "level0\\x1y1.txt", room));
  EXPECT_EQ(room.tabf[1], 12);
  EXPECT_EQ(room.tabf[2], 3);
  EXPECT_EQ(room.tabf4_time2[104], 3);

  const int32_t h = rig.p->ReadFile("level0\\x1y1.txt");
  const std::string first = rig.p->ReadLine(h);
  EXPECT_EQ(first.substr(0, 3), "12x");
  EXPECT_LE(first.size(), 1024u);
  EXPECT_EQ(rig.p->ReadLine(h), "3");
  rig.p->CloseFile(h);
}

TEST(HostileFiles, AnOverlongLineEndsWhereALineWouldEnd) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string second;  // the line after the long one
  };
  const std::string k(1024, '7');
  const Case cases[] = {
      {"exactly the kept length, LF", k + "\n5", "5"},
      {"one more, CR LF", k + "8\r\n5", "5"},
      {"byte 0 in the dropped part", k + std::string(70000, 'x') + std::string(1, '\0') + "5\n", "5"},
      {"CRs in the dropped part", k + std::string(70000, '\r') + "\n6", "6"},
      {"no end at all", k + std::string(200000, 'x'), ""},
  };
  HeadlessRig rig;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeWholeFile(rig.dir.file("long.txt"), c.bytes);
    const int32_t h = rig.p->ReadFile("long.txt");
    EXPECT_EQ(rig.p->ReadLine(h), k);
    EXPECT_EQ(rig.p->ReadLine(h), c.second);
    EXPECT_EQ(rig.p->ReadLine(h), "");
    rig.p->CloseFile(h);
  }
}

TEST(HostileFiles, ClosedFilesFreeTheirSlotsAndHandlesStayDistinct) {
  HeadlessRig rig;
  writeWholeFile(rig.dir.file("a.txt"), "1\r\n");
  std::set<int32_t> seen;
  for (int i = 0; i < 300; ++i) {
    const int32_t r = rig.p->ReadFile("a.txt");
    const int32_t w = rig.p->WriteFile("b.txt");
    ASSERT_NE(r, 0);
    ASSERT_NE(w, 0);
    EXPECT_TRUE(seen.insert(r).second);
    EXPECT_TRUE(seen.insert(w).second);
    rig.p->WriteLine(w, "2");
    rig.p->CloseFile(w);
    rig.p->CloseFile(r);
  }
  EXPECT_EQ(rig.p->openFiles(), 0u);
  EXPECT_EQ(namesIn(rig.dir.path()), (std::vector<std::string>{"a.txt", "b.txt"}));
}

// A write killed part-way (here: a child killed between WriteFile and
// CloseFile) leaves its temporary; the next start-up removes it, and only it.
TEST(HostileFiles, StartUpSweepsTheTemporariesOfKilledWrites) {
  HeadlessRig rig(true);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int32_t w = rig.p->WriteFile("level_zatichki\\x1y1.txt");
    rig.p->WriteLine(w, "1");
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  std::vector<std::string> left = namesIn(rig.dir.file("level_zatichki"));
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].rfind("x1y1.txt.skvtmp-", 0), 0u) << left[0];

  // Files that only look alike (more in the test below).
  for (const char* name : {"save/notes.tmp-a-1", "save/sk.txt.skvtmp-ab", "level0/x3y3.txt"}) {
    writeWholeFile(rig.dir.file(name), "keep\r\n");
  }
  // A write still open in this process is live: its temporary stays.
  const int32_t live = rig.p->WriteFile("level_zatichki2\\x5y5.txt");
  ASSERT_NE(live, 0);

  GameState s{};
  game::startUp(s, *rig.p);
  EXPECT_TRUE(namesIn(rig.dir.file("level_zatichki")).empty());
  EXPECT_EQ(namesIn(rig.dir.file("save")), (std::vector<std::string>{"notes.tmp-a-1", "sk.txt.skvtmp-ab"}));
  EXPECT_TRUE(fs::exists(rig.dir.file("level0/x3y3.txt")));
  EXPECT_EQ(namesIn(rig.dir.file("level_zatichki2")).size(), 1u);
  rig.p->WriteLine(live, "5");
  rig.p->CloseFile(live);
  EXPECT_EQ(namesIn(rig.dir.file("level_zatichki2")), std::vector<std::string>{"x5y5.txt"});
}

// The sweep takes only what WriteFile leaves beside a file the game writes,
// in the folder the game writes it to, and names each file it removes. A
// player's files of the same look stay, and so do the ".tmp-<pid>-<n>"
// names of earlier builds, which no rule can tell from a player's file.
TEST(HostileFiles, StartUpRemovesOnlyTheGamesOwnTemporaries) {
  HeadlessRig rig(true);
  struct Case {
    const char* path;
    bool removed;
  };
  const Case cases[] = {
      {"level0/x1y1.txt.skvtmp-Ab12Cd", true},
      {"level12/x-3y40.txt.skvtmp-zzzzzz", true},
      {"level_zatichki3/x7y2.txt.skvtmp-000000", true},
      {"save/sk.txt.skvtmp-QwErTy", true},
      {"level0/x1y1.txt.tmp-2024-12", false},
      {"notes.tmp-1-1", false},
      {"photos/photo.skvtmp-holday", false},
      {"save/notes.txt.skvtmp-abc123", false},
      {"x1y1.txt.skvtmp-abc123", false},
      {"level_zatichki/readme.txt.skvtmp-abc123", false},
      {"levelx/x1y1.txt.skvtmp-abc123", false},
      {"level0/x01y1.txt.skvtmp-abc123", false},
      {"level0/x-0y1.txt.skvtmp-abc123", false},
      {"level0/x1y1.txt.skvtmp-abc12", false},
      {"level0/x1y1.txt.skvtmp-abc12!", false},
      {"level0/x1y1.txt.skvtmp-abc1234", false},
      {"level0/sub/x1y1.txt.skvtmp-abc123", false},
  };
  for (const Case& c : cases) {
    fs::create_directories(fs::path(rig.dir.file(c.path)).parent_path());
    writeWholeFile(rig.dir.file(c.path), "7\r\n");
  }
  GameState s{};
  testing::internal::CaptureStderr();
  game::startUp(s, *rig.p);
  const std::string err = testing::internal::GetCapturedStderr();
  size_t removed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(fs::exists(rig.dir.file(c.path)), !c.removed);
    // "note: removed <game folder>/<path>, left by ..."
    EXPECT_EQ(err.find("/" + std::string(c.path) + ",") != std::string::npos, c.removed) << err;
    removed += c.removed ? 1 : 0;
  }
  size_t lines = 0;
  for (size_t at = err.find("note: removed "); at != std::string::npos;
       at = err.find("note: removed ", at + 1))
    ++lines;
  EXPECT_EQ(lines, removed) << err;
}

TEST(HostileFiles, TemporaryNamesAreUnpredictable) {
  HeadlessRig rig;
  const int32_t a = rig.p->WriteFile("f.txt");
  const int32_t b = rig.p->WriteFile("f.txt");
  ASSERT_NE(a, 0);
  ASSERT_NE(b, 0);
  const std::vector<std::string> names = namesIn(rig.dir.path());
  ASSERT_EQ(names.size(), 2u);
  for (const std::string& n : names) {
    EXPECT_EQ(n.rfind("f.txt.skvtmp-", 0), 0u) << n;
    EXPECT_EQ(n.find(std::to_string(getpid())), std::string::npos) << n;
  }
  rig.p->CloseFile(a);
  rig.p->CloseFile(b);
  EXPECT_EQ(namesIn(rig.dir.path()), std::vector<std::string>{"f.txt"});
}

// A file the player made read-only is kept (even when the game runs with
// the rights to replace it), with the usual warning from F2.
TEST(HostileFiles, AReadOnlySaveFileIsKept) {
  testsupport::GameHarness h;
  const std::string save = h.dir.file("save/sk.txt");
  writeWholeFile(save, "9\r\n9\r\n9\r\n9\r\n");
  ASSERT_EQ(chmod(save.c_str(), 0444), 0);
  h.runTo(100);
  h.stepOnce();
  h.backend().tap(h.frame() + 1, 32);  // Space: a new game
  ASSERT_TRUE(h.runUntil(game::Screen::Game, 200));
  h.backend().tap(h.frame() + 1, plat::key::F2);
  testing::internal::CaptureStderr();
  h.runTo(h.frame() + 2);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(readWholeFile(save), "9\r\n9\r\n9\r\n9\r\n");
  EXPECT_EQ(modeOf(save), 0444u);
  EXPECT_NE(err.find("cannot write the save file"), std::string::npos) << err;
  EXPECT_EQ(h.screen, game::Screen::Game);
  EXPECT_EQ(namesIn(h.dir.file("save")), std::vector<std::string>{"sk.txt"});
}

// Without privileges, a file in a folder anyone may write but that is
// itself not ours to write is kept too (a rename would have replaced it).
TEST(HostileFiles, AFileWeMayNotWriteIsKeptInAWritableFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to drop to another user";
  HeadlessRig rig;
  ASSERT_EQ(chmod(rig.dir.path().c_str(), 0777), 0);
  writeWholeFile(rig.dir.file("theirs.txt"), "theirs\r\n");
  ASSERT_EQ(chmod(rig.dir.file("theirs.txt").c_str(), 0644), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    const int32_t refused = rig.p->WriteFile("theirs.txt");
    const int32_t mine = rig.p->WriteFile("mine.txt");
    if (mine != 0) {
      rig.p->WriteLine(mine, "1");
      rig.p->CloseFile(mine);
    }
    _exit(refused == 0 && mine != 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "cannot drop privileges here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(readWholeFile(rig.dir.file("theirs.txt")), "theirs\r\n");
  EXPECT_EQ(readWholeFile(rig.dir.file("mine.txt")), "1\r\n");
  EXPECT_EQ(namesIn(rig.dir.path()), (std::vector<std::string>{"mine.txt", "theirs.txt"}));
}

// A save or state file that is a symlink is written through to its target;
// the link stays, and so does the target's mode.
TEST(HostileFiles, SymlinksAreWrittenThroughAndModesKept) {
  HeadlessRig rig;
  fs::create_directories(rig.dir.file("save"));
  fs::create_directories(rig.dir.file("elsewhere"));
  struct Case {
    const char* name;
    const char* link;    // in save/
    const char* target;  // what the link (or chain) finally names, from the game folder
    const char* to;      // the link's own text ("" = absolute path of target)
    const char* via;     // a second link in the chain, or nullptr
  };
  const Case cases[] = {
      {"relative link", "a.txt", "elsewhere/a.txt", "../elsewhere/a.txt", nullptr},
      {"absolute link", "b.txt", "elsewhere/b.txt", "", nullptr},
      {"chain of two", "c.txt", "elsewhere/c.txt", "c2.txt", "../elsewhere/c.txt"},
      {"dangling link", "d.txt", "elsewhere/d.txt", "../elsewhere/d.txt", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string link = rig.dir.file(std::string("save/") + c.link);
    const std::string target = rig.dir.file(c.target);
    if (std::string(c.name) != "dangling link") {
      writeWholeFile(target, "old\r\n");
      ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    }
    if (c.via) fs::create_symlink(c.via, rig.dir.file(std::string("save/") + c.to));
    fs::create_symlink(*c.to ? std::string(c.to) : target, link);
    const int32_t w = rig.p->WriteFile(std::string("save\\") + c.link);
    ASSERT_NE(w, 0);
    rig.p->WriteLine(w, "new");
    rig.p->CloseFile(w);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readWholeFile(target), "new\r\n");
    if (std::string(c.name) != "dangling link") {
      EXPECT_EQ(modeOf(target), 0640u);
    }
  }
  // A plain file keeps its mode too.
  writeWholeFile(rig.dir.file("save/sk.txt"), "1\r\n");
  ASSERT_EQ(chmod(rig.dir.file("save/sk.txt").c_str(), 0600), 0);
  const int32_t w = rig.p->WriteFile("save\\sk.txt");
  rig.p->CloseFile(w);
  EXPECT_EQ(modeOf(rig.dir.file("save/sk.txt")), 0600u);
  // A loop of links cannot be written.
  fs::create_symlink("loop2", rig.dir.file("save/loop1"));
  fs::create_symlink("loop1", rig.dir.file("save/loop2"));
  EXPECT_EQ(rig.p->WriteFile("save\\loop1"), 0);
}

}  // namespace
