// Writes the game's sounds: renders each recipe, sets its level and encodes
// it as Ogg Vorbis with a fixed stream serial number.
#include "sounds.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>

#include "assets/asset_manifest.h"
#include "effects.h"
#include "tune.h"

namespace sounds {

namespace {

// Vorbis VBR quality passed to vorbis_encode_init_vbr for every file, mono or stereo alike;
// raising it makes every file larger.
constexpr float kQuality = 0.35f;  // Vorbis VBR quality
// Each file's stream serial is this base plus its recipe index, so each file gets its own serial,
// and it is the same from build to build. That keeps the bytes identical between runs.
constexpr int kSerialBase = 0x534b5600;

// One sound file: its path in the manifest, the peak it is normalised to (a fraction of
// full scale) and its recipe. The title tune is the one stereo file and is
// made separately.
struct Recipe {
  // Manifest path of the output; assets::fileName turns it into the relative file name used for
  // writing and in error messages.
  const char* file;
  // Target peak as a fraction of full scale, applied to the decoded stream for effects and to the
  // rendered samples for the tune.
  double peak;
  // Empty for the tune entry only; makeOgg takes that as the sign to render two channels with
  // tune::render instead.
  std::function<synth::Buffer()> make;
};

// The table order is the game's sound order: a recipe's index picks its serial number, its slot in
// writeSounds' result vectors and its place in soundFileNames. It is built on first use, and
// writeSounds reaches it through soundFileNames before any thread starts.
const std::vector<Recipe>& recipes() {
  static const std::vector<Recipe> kRecipes = {
      {assets::snd::boom, 0.42, effects::boom},
      {assets::snd::shag, 0.3, effects::footstep},
      {assets::snd::teleport, 0.45, effects::teleport},
      {assets::snd::intro, 0.34, nullptr},
      {assets::snd::prizemlenie, 0.45, effects::landing},
      {assets::snd::slowa1, 0.5, effects::voiceGo},
      {assets::snd::slowa2, 0.5, effects::voiceWeapon},
      {assets::snd::pushka1, 0.42, effects::cannon},
      {assets::snd::sound_weapon1, 0.22, [] { return effects::weaponShot(1); }},
      {assets::snd::sound_weapon2, 0.42, [] { return effects::weaponShot(2); }},
      {assets::snd::sound_weapon3, 0.5, [] { return effects::weaponShot(3); }},
      {assets::snd::sound_weapon4, 0.42, [] { return effects::weaponShot(4); }},
      {assets::snd::sound_weapon5, 0.45, [] { return effects::weaponShot(5); }},
      {assets::snd::exit, 0.4, effects::quitChime},
      {assets::snd::nogi1, 0.35, effects::monsterAnnounce},
      {assets::snd::nogi2, 0.4, effects::monsterFire},
      {assets::snd::chip, 0.4, effects::chip},
      {assets::snd::death, 0.45, effects::death},
  };
  return kRecipes;
}

// An Ogg Vorbis stream in memory, read through vorbisfile's callbacks.
struct MemoryStream {
  // Not owned; the string must outlive the OggVorbis_File that reads it.
  const std::string* bytes;
  size_t pos = 0;
  // Behaves like fread for vorbisfile: it copies at most size*count bytes from the current
  // position and returns whole elements. For example, with 10 bytes left and a request of 4096
  // one-byte elements it copies 10 and returns 10, and the next call returns 0, which vorbisfile
  // reads as end of stream.
  static size_t read(void* to, size_t size, size_t count, void* self) {
    auto* m = static_cast<MemoryStream*>(self);
    const size_t n = std::min(size * count, m->bytes->size() - m->pos);
    std::memcpy(to, m->bytes->data() + m->pos, n);
    m->pos += n;
    return size ? n / size : 0;
  }
};

// The largest sample of an encoded stream as it decodes (0 when it cannot
// be decoded), as a fraction of full scale.
double decodedPeak(const std::string& bytes) {
  MemoryStream stream{&bytes};
  // With no seek, close or tell callbacks the stream is treated as unseekable and read front to
  // back, and vorbisfile never tries to close the caller's string.
  const ov_callbacks callbacks{MemoryStream::read, nullptr, nullptr, nullptr};
  OggVorbis_File vf;
  // Returning 0 here tells makeOgg to skip the level correction.
  if (ov_open_callbacks(&stream, &vf, nullptr, 0, callbacks) != 0) return 0.0;
  double peak = 0.0;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    // ov_read_float returns samples per channel and points pcm at the decoder's own buffers; 0
    // means the end and a negative value an error, and both stop the loop with the peak found so
    // far.
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n <= 0) break;
    const int channels = ov_info(&vf, -1)->channels;
    for (int c = 0; c < channels; ++c)
      for (long i = 0; i < n; ++i) peak = std::max(peak, double(std::fabs(pcm[c][i])));
  }
  ov_clear(&vf);
  return peak;
}

// Renders, levels and encodes recipe `index`.
bool makeOgg(size_t index, std::string& bytes, std::string& error) {
  // index must be below recipes().size(); writeSounds only passes indices taken from
  // soundFileNames, which has the same length.
  const Recipe& r = recipes()[index];
  std::vector<synth::Buffer> channels;
  if (r.make) {
    channels.push_back(r.make());
    // Effects are faded at the ends once more with declick's default fades, after their recipe's
    // own rendering.
    synth::declick(channels[0]);
  } else {
    channels.resize(2);
    tune::render(channels[0], channels[1]);
  }
  double peak = 0.0;
  // One gain for every channel keeps the tune's stereo balance. Example: a raw peak of 0.8 with
  // r.peak 0.4 scales every sample by 0.5. A silent buffer keeps its zeros.
  for (const synth::Buffer& c : channels) peak = std::max(peak, synth::peakOf(c));
  if (peak > 0.0) {
    for (synth::Buffer& c : channels)
      for (float& v : c) v = float(v * (r.peak / peak));
  }
  // The pointers refer to the channel buffers in place. Nothing below changes the buffers' sizes,
  // so the second encode can reuse them after rescaling.
  std::vector<const synth::Buffer*> pointers;
  for (const synth::Buffer& c : channels) pointers.push_back(&c);
  if (!encodeOgg(pointers, kSerialBase + int(index), bytes, error)) {
    error = assets::fileName(r.file) + ": " + error;
    return false;
  }
  // Lossy coding moves short spikes up or down; an effect is coded a second
  // time with its level corrected so that the decoded peak is the one asked
  // for. The tune is dense enough that its coded peak hardly moves.
  const double coded = r.make ? decodedPeak(bytes) : 0.0;
  // Only a miss above 3% triggers the second encode. Example: asked 0.42 and decoded 0.45 is off
  // by about 7%, so samples are scaled by 0.42/0.45 and encoded again; 0.43 is off by about 2.4%
  // and is kept. The second result is not checked again.
  if (coded > 0.0 && std::fabs(coded / r.peak - 1.0) > 0.03) {
    for (synth::Buffer& c : channels)
      for (float& v : c) v = float(v * (r.peak / coded));
    if (!encodeOgg(pointers, kSerialBase + int(index), bytes, error)) {
      error = assets::fileName(r.file) + ": " + error;
      return false;
    }
  }
  return true;
}

// Writes to "<path>.tmp" and renames it over the target, so the target either keeps its old bytes
// or gets all the new ones. The temporary file is removed on any failure.
bool writeFile(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
  const std::filesystem::path temp = path.string() + ".tmp";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    error = "cannot write " + temp.string() + ": " + std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // errno is saved before fclose, which may overwrite it.
  const int savedErrno = errno;
  if (std::fclose(f) != 0 || !written) {
    error = "cannot write " + temp.string() + ": " + std::strerror(written ? errno : savedErrno);
    std::remove(temp.c_str());
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    error = "cannot rename " + temp.string() + " to " + path.string() + ": " + ec.message();
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

// Built once from the recipe table, so index i here is recipe i in makeOgg.
const std::vector<std::string>& soundFileNames() {
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names;
    for (const Recipe& r : recipes()) names.push_back(assets::fileName(r.file));
    return names;
  }();
  return kNames;
}

bool encodeOgg(const std::vector<const synth::Buffer*>& channels, int serial, std::string& out,
               std::string& error) {
  out.clear();
  if (channels.empty() || channels.size() > 2) {
    error = "a sound needs one or two channels";
    return false;
  }
  // All channels must have this many frames; a stream with zero frames still gets headers and an
  // end-of-stream page.
  const size_t frames = channels[0]->size();
  for (const synth::Buffer* c : channels) {
    if (c->size() != frames) {
      error = "the channels differ in length";
      return false;
    }
  }
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, long(channels.size()), synth::kRate, kQuality) != 0) {
    vorbis_info_clear(&vi);
    error = "the Vorbis encoder refused its settings";
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  // The serial is stamped on every page, so the output depends only on the samples, the quality
  // and this number.
  ogg_stream_init(&os, serial);

  ogg_page og;
  ogg_packet op;
  // A finished page goes into the output as its header followed by its body.
  auto takePage = [&] {
    out.append(reinterpret_cast<const char*>(og.header), size_t(og.header_len));
    out.append(reinterpret_cast<const char*>(og.body), size_t(og.body_len));
  };
  {
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    while (ogg_stream_flush(&os, &og) != 0) takePage();
  }

  constexpr size_t kChunk = 4096;
  size_t done = 0;
  bool ended = false;
  while (!ended) {
    // Input is fed in chunks of up to 4096 frames. Example: 10000 frames go in as 4096, 4096 and
    // 1808, then one pass with 0.
    const size_t n = std::min(kChunk, frames - done);
    if (n == 0) {
      // Writing zero frames marks the end of input, so the encoder emits its last packets with the
      // end-of-stream flag.
      vorbis_analysis_wrote(&vd, 0);
    } else {
      // The encoder's buffer is planar, one float array per channel, so each channel is copied
      // separately.
      float** buffer = vorbis_analysis_buffer(&vd, int(n));
      for (size_t c = 0; c < channels.size(); ++c)
        std::memcpy(buffer[c], channels[c]->data() + done, n * sizeof(float));
      vorbis_analysis_wrote(&vd, int(n));
      done += n;
    }
    // Each finished block is analysed and turned into packets, and the packets are paged out as
    // soon as pages fill.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op) != 0) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og) != 0) {
          takePage();
          if (ogg_page_eos(&og) != 0) ended = true;
        }
      }
    }
    // The pass that signalled end of input is the last; pages still held by the stream are flushed
    // below.
    if (n == 0) ended = true;
  }
  while (ogg_stream_flush(&os, &og) != 0) takePage();

  // The encoder states are cleared in the reverse order of their setup.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return true;
}

}  // namespace sounds

bool writeSounds(const std::string& gameDir, std::string& error) {
  namespace fs = std::filesystem;
  for (const std::string& name : sounds::soundFileNames()) {
    const fs::path dir = (fs::path(gameDir) / name).parent_path();
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The is_directory check also rejects a path that exists but is not a folder.
    if (ec || !fs::is_directory(dir)) {
      error = "cannot make the folder " + dir.string() + (ec ? ": " + ec.message() : "");
      return false;
    }
  }
  // Each sound is rendered and encoded on its own thread; the files are
  // written afterwards in table order. Threads change nothing in the bytes.
  const size_t count = sounds::soundFileNames().size();
  // Each job writes only its own slot of bytes and errors, so the threads share nothing that needs
  // a lock.
  std::vector<std::string> bytes(count), errors(count);
  std::vector<std::future<bool>> jobs;
  for (size_t i = 0; i < count; ++i) {
    jobs.push_back(
        std::async(std::launch::async, [&, i] { return sounds::makeOgg(i, bytes[i], errors[i]); }));
  }
  bool ok = true;
  for (size_t i = 0; i < count; ++i) {
    // Every job is waited on, even after a failure, so no thread still runs when the vectors go
    // away. The error reported is that of the first failing sound in table order, not the first to
    // fail in time.
    if (!jobs[i].get() && ok) {
      error = errors[i];
      ok = false;
    }
  }
  // Nothing is written unless every sound encoded.
  if (!ok) return false;
  for (size_t i = 0; i < count; ++i) {
    // Writing stops at the first failure; files written before it stay in place.
    if (!sounds::writeFile(fs::path(gameDir) / sounds::soundFileNames()[i], bytes[i], error)) return false;
  }
  return true;
}
