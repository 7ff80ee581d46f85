// Sounds: Ogg Vorbis decoded whole at load, and the LoadSound, PlaySound and
// StopChannel operations that hand them to the backend.
#define OV_EXCLUDE_STATIC_CALLBACKS  // our own callbacks read the guarded FILE
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/open_file.h"
#include "platform/platform.h"
#include "platform/prefetch.h"

namespace plat {

namespace {

std::string vorbisError(long code) {
  switch (code) {
    case OV_EREAD:
      return "read error";
    case OV_ENOTVORBIS:
      return "not an Ogg Vorbis file";
    case OV_EVERSION:
      return "unsupported Vorbis version";
    case OV_EBADHEADER:
      return "bad Vorbis header";
    case OV_EBADLINK:
      return "damaged Ogg stream";
    case OV_EINVAL:
      return "invalid Vorbis stream";
    default:
      return "Vorbis decoder error " + std::to_string(code);
  }
}

size_t readCallback(void* ptr, size_t size, size_t count, void* file) {
  return std::fread(ptr, size, count, static_cast<std::FILE*>(file));
}
int seekCallback(void* file, ogg_int64_t offset, int whence) {
  return fseeko(static_cast<std::FILE*>(file), off_t(offset), whence);
}
long tellCallback(void* file) { return long(ftello(static_cast<std::FILE*>(file))); }
int closeCallback(void* file) { return std::fclose(static_cast<std::FILE*>(file)); }

// Closes the decoder (and with it the file) on every way out.
struct VorbisFile {
  OggVorbis_File vf{};
  bool open = false;
  ~VorbisFile() {
    if (open) ov_clear(&vf);
  }
};

// The format of an opened file, or null with `why` when no sound can have it.
const vorbis_info* soundFormat(VorbisFile& file, std::string& why) {
  const vorbis_info* info = ov_info(&file.vf, -1);
  if (!info || info->channels < 1) {
    why = "bad Vorbis header";
    return nullptr;
  }
  if (info->rate < kMinSoundRate || info->rate > kMaxSoundRate) {
    why = "sample rate " + std::to_string(info->rate) + " Hz is outside " + std::to_string(kMinSoundRate) +
          " to " + std::to_string(kMaxSoundRate) + " Hz";
    return nullptr;
  }
  return info;
}

// The most samples (every channel counted) a sound of that format may have.
int64_t maxSamplesOf(const vorbis_info& info) {
  return std::min<int64_t>(kMaxSoundSamples, int64_t(kMaxSoundSeconds) * info.rate * info.channels);
}

// The decode itself; lengths the file states are never trusted: the samples
// grow as they are decoded, up to the bound.
bool decodeStream(VorbisFile& file, SoundData& out, std::string& why) {
  const vorbis_info* info = soundFormat(file, why);
  if (!info) return false;
  out.channels = info->channels;
  out.rate = int(info->rate);
  const int64_t maxSamples = maxSamplesOf(*info);

  // The length the file states only sizes the first reservation, and never
  // beyond what its bytes could plausibly hold; the samples grow as needed.
  const ogg_int64_t stated = ov_pcm_total(&file.vf, -1);
  const ogg_int64_t bytes = ov_raw_total(&file.vf, -1);
  const int64_t hint = std::min({stated > 0 ? int64_t(stated) * out.channels : 0, maxSamples,
                                 bytes > 0 ? int64_t(64) * int64_t(bytes) : 0});
  out.samples.reserve(size_t(std::max<int64_t>(hint, 0)));

  int16_t chunk[4096];
  for (;;) {
    int section = 0;
    const long got = ov_read(&file.vf, reinterpret_cast<char*>(chunk), int(sizeof chunk), 0 /*little endian*/,
                             2, 1, &section);
    if (got == 0) break;
    if (got == OV_HOLE) continue;  // a gap in the data: play on after it
    if (got < 0) {
      why = vorbisError(got);
      out = SoundData{};
      return false;
    }
    // A chained file whose later part changes the format cannot be one sound.
    const vorbis_info* now = ov_info(&file.vf, section);
    if (!now || now->channels != out.channels || now->rate != out.rate) {
      why = "the stream changes channels or rate";
      out = SoundData{};
      return false;
    }
    const size_t n = size_t(got) / 2;
    if (int64_t(out.samples.size() + n) > maxSamples) {
      why = "longer than " + std::to_string(kMaxSoundSeconds) + " seconds";
      out = SoundData{};
      return false;
    }
    if constexpr (std::endian::native == std::endian::big) {
      for (size_t i = 0; i < n; ++i)
        chunk[i] = int16_t(uint16_t(uint16_t(chunk[i]) >> 8 | uint16_t(chunk[i]) << 8));
    }
    out.samples.insert(out.samples.end(), chunk, chunk + n);
  }
  return true;
}

// Opens `path` for decoding; false with `why` when it cannot.
bool openVorbis(const std::string& path, VorbisFile& file, std::string& why) {
  std::FILE* stream = openRegularFile(path, why);
  if (!stream) return false;
  const ov_callbacks callbacks = {readCallback, seekCallback, closeCallback, tellCallback};
  const int opened = ov_open_callbacks(stream, &file.vf, nullptr, 0, callbacks);
  if (opened != 0) {
    std::fclose(stream);  // a failed open leaves the file to us
    why = vorbisError(opened);
    return false;
  }
  file.open = true;
  return true;
}

// A long sound is decoded in parts side by side: each part opens the file
// anew, seeks to its first sample and decodes its share into its place.
// Seeking is exact to the sample, so the parts join into what one decode
// from the start gives. Only a plain file goes this way: seekable, one
// link, a stated length within the bounds and plausible for its bytes.
constexpr int64_t kMinPartFrames = int64_t(1) << 16;  // about 1.5 s at 44.1 kHz

int partsFor(VorbisFile& file) {
  std::string why;
  const vorbis_info* info = soundFormat(file, why);
  if (!info || !ov_seekable(&file.vf) || ov_streams(&file.vf) != 1) return 1;
  const ogg_int64_t frames = ov_pcm_total(&file.vf, -1);
  const ogg_int64_t bytes = ov_raw_total(&file.vf, -1);
  if (frames <= 0 || bytes <= 0) return 1;
  if (frames * info->channels > maxSamplesOf(*info) || frames * info->channels > 64 * bytes) return 1;
  const int64_t byLength = frames / kMinPartFrames;
  const int64_t threads = std::clamp<int64_t>(std::thread::hardware_concurrency(), 1, 4);
  return int(std::clamp<int64_t>(byLength, 1, threads));
}

// Decodes frames [first, end) of `file` into `dest` (channels samples a
// frame); false when the part does not come out exactly that long, holes
// and errors included. `last`: the stream must end right after it.
bool decodePart(OggVorbis_File& vf, int channels, int64_t first, int64_t end, bool last, int16_t* dest) {
  if (first > 0 && ov_pcm_seek(&vf, first) != 0) return false;
  int64_t want = (end - first) * channels;
  int16_t chunk[4096];
  for (;;) {
    int section = 0;
    const long got =
        ov_read(&vf, reinterpret_cast<char*>(chunk), int(sizeof chunk), 0 /*little endian*/, 2, 1, &section);
    if (got == 0) return want == 0;
    if (got < 0) return false;
    if (want == 0) return !last;  // more than the stated length: not a plain file
    const int64_t n = std::min<int64_t>(got / 2, want);
    if constexpr (std::endian::native == std::endian::big) {
      for (int64_t i = 0; i < n; ++i)
        chunk[i] = int16_t(uint16_t(uint16_t(chunk[i]) >> 8 | uint16_t(chunk[i]) << 8));
    }
    std::copy(chunk, chunk + n, dest);
    dest += n;
    want -= n;
    if (want == 0 && !last) return true;
  }
}

// The parted decode of an opened plain file; false leaves the plain decode to run.
bool decodeInParts(const std::string& path, VorbisFile& head, int parts, SoundData& out) {
  const vorbis_info* info = ov_info(&head.vf, -1);
  const int64_t frames = ov_pcm_total(&head.vf, -1);
  out.channels = info->channels;
  out.rate = int(info->rate);
  out.samples.resize(size_t(frames * out.channels));
  std::vector<char> ok(size_t(parts), 0);
  auto run = [&](int k) {
    try {
      const int64_t first = frames * k / parts, end = frames * (k + 1) / parts;
      int16_t* dest = out.samples.data() + first * out.channels;
      if (k == 0) {
        ok[0] = decodePart(head.vf, out.channels, first, end, parts == 1, dest);
        return;
      }
      VorbisFile own;
      std::string why;
      if (!openVorbis(path, own, why)) return;
      const vorbis_info* mine = ov_info(&own.vf, -1);
      if (!mine || mine->channels != out.channels || mine->rate != out.rate ||
          ov_pcm_total(&own.vf, -1) != frames)
        return;  // the file changed under us
      ok[size_t(k)] = decodePart(own.vf, out.channels, first, end, k == parts - 1, dest);
    } catch (const std::exception&) {
      // out of memory: the part stays undone
    }
  };
  std::vector<std::thread> helpers;
  helpers.reserve(size_t(parts));
  int started = 1;
  try {
    for (; started < parts; ++started) helpers.emplace_back(run, started);
  } catch (const std::system_error&) {
    // no more threads: this one decodes the parts left
  }
  for (int k = started; k < parts; ++k) run(k);
  run(0);
  for (std::thread& t : helpers) t.join();
  if (std::all_of(ok.begin(), ok.end(), [](char c) { return c != 0; })) return true;
  out = SoundData{};
  return false;
}

}  // namespace

bool decodeOgg(const std::string& path, SoundData& out, std::string& why) {
  out = SoundData{};
  try {
    {
      VorbisFile file;
      if (!openVorbis(path, file, why)) return false;
      const int parts = partsFor(file);
      if (parts < 2) return decodeStream(file, out, why);
      if (decodeInParts(path, file, parts, out)) return true;
    }
    // Not as plain as it looked: one decode from the start says what is wrong.
    VorbisFile file;
    if (!openVorbis(path, file, why)) return false;
    if (decodeStream(file, out, why)) return true;
  } catch (const std::bad_alloc&) {
    why = "out of memory";
  } catch (const std::length_error&) {
    why = "out of memory";
  }
  out = SoundData{};
  return false;
}

int32_t Platform::LoadSound(std::string_view path, int /*flags: every sound plays once*/) {
  Decoded d = takeOrDecode({PrefetchJob::Sound, resolve(path)});
  if (!d.ok) {
    std::fprintf(stderr, "warning: cannot load sound \"%.*s\": %s\n", int(path.size()), path.data(),
                 d.why.c_str());
    return 0;
  }
  const int32_t handle = int32_t(soundPaths_.size()) + 1;
  if (!backend_->addSound(handle, d.sound, std::string(path))) {
    std::fprintf(stderr, "warning: cannot load sound \"%.*s\": out of memory\n", int(path.size()),
                 path.data());
    return 0;
  }
  soundPaths_.emplace_back(path);
  return handle;
}

int32_t Platform::PlaySound(int32_t sound) {
  if (sound <= 0 || size_t(sound) > soundPaths_.size()) fatal("PlaySound");
  // Channel handles count up from 1 and are never reused.
  nextChannel_ = nextChannel_ == std::numeric_limits<int32_t>::max() ? 1 : nextChannel_ + 1;
  backend_->playVoice(sound, nextChannel_);
  return nextChannel_;
}

void Platform::StopChannel(int32_t channel) {
  if (channel == 0) fatal("StopChannel");
  backend_->stopVoice(channel);
}

const std::string& Platform::soundPath(int32_t sound) const {
  static const std::string none;
  if (sound <= 0 || size_t(sound) > soundPaths_.size()) return none;
  return soundPaths_[size_t(sound) - 1];
}

}  // namespace plat
