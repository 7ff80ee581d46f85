// Sounds: Ogg Vorbis decoded whole at load, and the LoadSound, PlaySound and
// StopChannel operations that hand them to the backend.
#define OV_EXCLUDE_STATIC_CALLBACKS  // our own callbacks read the guarded FILE
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/decoded_files.h"
#include "platform/open_file.h"
#include "platform/platform.h"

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

// The decode itself; lengths the file states are never trusted: the samples
// grow as they are decoded, up to the bound.
bool decodeStream(VorbisFile& file, SoundData& out, std::string& why) {
  const vorbis_info* info = ov_info(&file.vf, -1);
  if (!info || info->channels < 1) {
    why = "bad Vorbis header";
    return false;
  }
  if (info->rate < kMinSoundRate || info->rate > kMaxSoundRate) {
    why = "sample rate " + std::to_string(info->rate) + " Hz is outside " + std::to_string(kMinSoundRate) +
          " to " + std::to_string(kMaxSoundRate) + " Hz";
    return false;
  }
  out.channels = info->channels;
  out.rate = int(info->rate);
  const int64_t maxSamples =
      std::min<int64_t>(kMaxSoundSamples, int64_t(kMaxSoundSeconds) * out.rate * out.channels);

  char buffer[8192];
  for (;;) {
    int section = 0;
    const long got = ov_read(&file.vf, buffer, sizeof buffer, 0 /*little endian*/, 2, 1, &section);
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
    if (int64_t(out.samples.size()) + got / 2 > maxSamples) {
      why = "longer than " + std::to_string(kMaxSoundSeconds) + " seconds";
      out = SoundData{};
      return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer);
    for (long i = 0; i + 1 < got; i += 2) {
      out.samples.push_back(int16_t(uint16_t(bytes[i] | (bytes[i + 1] << 8))));
    }
  }
  return true;
}

}  // namespace

bool decodeOgg(const std::string& path, SoundData& out, std::string& why) {
  out = SoundData{};
  std::FILE* stream = openRegularFile(path, why);
  if (!stream) return false;
  VorbisFile file;
  const ov_callbacks callbacks = {readCallback, seekCallback, closeCallback, tellCallback};
  const int opened = ov_open_callbacks(stream, &file.vf, nullptr, 0, callbacks);
  if (opened != 0) {
    std::fclose(stream);  // a failed open leaves the file to us
    why = vorbisError(opened);
    return false;
  }
  file.open = true;
  try {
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
  SoundData data;
  std::string why;
  // A copy of the same file decoded before while the process shares its
  // decoded files (see decoded_files.h).
  DecodedFiles* shared = sharedDecodedFiles();
  const std::string key = shared ? DecodedFiles::key(resolve(path), true, 0, 0, 0, 0) : "";
  const bool found = !key.empty() && shared->findSound(key, data);
  if (!found && !decodeOgg(resolve(path), data, why)) {
    std::fprintf(stderr, "warning: cannot load sound \"%.*s\": %s\n", int(path.size()), path.data(),
                 why.c_str());
    return 0;
  }
  if (!found && !key.empty()) shared->keepSound(key, data);
  const int32_t handle = int32_t(soundPaths_.size()) + 1;
  if (!backend_->addSound(handle, data, std::string(path))) {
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
