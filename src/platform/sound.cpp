// Sounds: Ogg Vorbis decoded whole at load, and the LoadSound, PlaySound and
// StopChannel operations that hand them to the backend.
#define OV_EXCLUDE_STATIC_CALLBACKS  // only ov_fopen is used
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>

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

// Closes the decoder (and with it the file) on every way out.
struct VorbisFile {
  OggVorbis_File vf{};
  bool open = false;
  ~VorbisFile() {
    if (open) ov_clear(&vf);
  }
};

}  // namespace

bool decodeOgg(const std::string& path, SoundData& out, std::string& why) {
  out = SoundData{};
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    why = std::filesystem::exists(path, ec) ? "not a file" : "no such file";
    return false;
  }
  VorbisFile file;
  // ov_fopen closes the file itself when the stream cannot be opened.
  const int opened = ov_fopen(path.c_str(), &file.vf);
  if (opened != 0) {
    why = opened == -1 ? "cannot open the file" : vorbisError(opened);
    return false;
  }
  file.open = true;
  const vorbis_info* info = ov_info(&file.vf, -1);
  if (!info || info->channels < 1 || info->rate < 1 || info->rate > std::numeric_limits<int>::max()) {
    why = "bad Vorbis header";
    return false;
  }
  out.channels = info->channels;
  out.rate = int(info->rate);
  const ogg_int64_t total = ov_pcm_total(&file.vf, -1);
  if (total > 0) out.samples.reserve(size_t(total) * size_t(out.channels));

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
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer);
    for (long i = 0; i + 1 < got; i += 2) {
      out.samples.push_back(int16_t(uint16_t(bytes[i] | (bytes[i + 1] << 8))));
    }
  }
  return true;
}

int32_t Platform::LoadSound(std::string_view path, int /*flags: every sound plays once*/) {
  SoundData data;
  std::string why;
  if (!decodeOgg(resolve(path), data, why)) {
    std::fprintf(stderr, "warning: cannot load sound \"%.*s\": %s\n", int(path.size()), path.data(),
                 why.c_str());
    return 0;
  }
  soundPaths_.emplace_back(path);
  const int32_t handle = int32_t(soundPaths_.size());
  backend_->addSound(handle, data, soundPaths_.back());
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
