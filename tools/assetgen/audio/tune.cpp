// The title tune: an A-minor theme at 128 beats a minute, two bars of drums
// and bass, a theme stated twice, then a longer second half that comes home.
#include "tune.h"

#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace tune {

using synth::Buffer;
using synth::kRate;
using synth::Osc;
using synth::percEnv;
using synth::Rng;
using synth::samplesFor;
using synth::Svf;
using synth::Wave;

namespace {

constexpr double kEighth = 60.0 / 128.0 / 2.0;  // seconds
constexpr int kBar = 8;                         // eighths
constexpr int kBars = 18;
constexpr double kTail = 2.2;  // seconds of ringing after the last bar

// The melody, bar by bar from bar 3 (bars 1 and 2 are the intro).
constexpr std::string_view kMelody =
    // first statement
    "E5:2 A5:2 G5:1 E5:1 D5:1 E5:1  C5:2 A4:2 C5:1 D5:1 E5:2 "
    "G5:2 E5:1 G5:1 C6:2 B5:1 G5:1  A5:2 G5:2 D5:2 B4:2 "
    // second statement, climbing and turning to E
    "E5:2 A5:2 B5:1 C6:1 B5:1 A5:1  C6:3 A5:1 F5:2 A5:2 "
    "G5:2 E5:2 C5:1 D5:1 E5:1 G5:1  G#5:2 B5:2 E5:4 "
    // second half
    "F5:3 E5:1 D5:2 A5:2  E5:4 C5:2 A4:2  A4:2 C5:2 F5:2 E5:1 D5:1  E5:3 D5:1 B4:2 G#4:2 "
    "D5:2 F5:2 A5:3 G5:1  E5:2 C6:2 B5:2 A5:2  C6:2 A5:2 G#5:2 B5:2  A5:6 r:2";

// The harmony of every bar, intro included.
constexpr std::string_view kChords =
    "Am:8 E:8 "
    "Am:8 F:8 C:8 G:8  Am:8 F:8 C:8 E:8 "
    "Dm:8 Am:8 F:8 E:8  Dm:8 Am:8 F:4 E:4 Am:8";

// The bass line's offsets from the chord root, one per eighth of a bar.
constexpr int kBassPattern[kBar] = {0, 0, 12, 0, 0, 0, 12, 7};
// The arpeggio's chord-tone steps, one per sixteenth.
constexpr int kArpSteps[8] = {0, 1, 2, 3, 2, 1, 2, 1};

struct Chord {
  int start;
  int length;
  int root;  // pitch class 0..11, C = 0
  bool minor;
};

// The words of `text`, split at spaces.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  for (size_t i = 0; i < text.size();) {
    while (i < text.size() && text[i] == ' ') ++i;
    const size_t end = std::min(text.find(' ', i), text.size());
    if (end > i) out.push_back(text.substr(i, end - i));
    i = end;
  }
  return out;
}

int pitchClass(char letter) {
  constexpr int kClasses[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  return kClasses[letter - 'A'];
}

std::vector<Chord> parseChords(std::string_view text) {
  std::vector<Chord> out;
  int at = 0;
  for (const std::string_view word : words(text)) {
    const size_t colon = word.find(':');
    if (colon == std::string_view::npos || word[0] < 'A' || word[0] > 'G') continue;
    Chord c{at, std::stoi(std::string(word.substr(colon + 1))), pitchClass(word[0]), false};
    size_t k = 1;
    if (k < colon && word[k] == '#') c.root = (c.root + 1) % 12, ++k;
    if (k < colon && word[k] == 'b') c.root = (c.root + 11) % 12, ++k;
    c.minor = k < colon && word[k] == 'm';
    out.push_back(c);
    at += c.length;
  }
  return out;
}

// A stereo mix with a reverb send.
struct Mix {
  Buffer left, right, send;
  void add(const Buffer& b, int offset, double gain, double pan, double reverb) {
    const double angle = (pan + 1.0) * synth::kPi / 4.0;
    synth::mixInto(left, b, offset, gain * std::cos(angle) * std::sqrt(2.0));
    synth::mixInto(right, b, offset, gain * std::sin(angle) * std::sqrt(2.0));
    if (reverb > 0.0) synth::mixInto(send, b, offset, gain * reverb);
  }
};

int at(int eighth) { return samplesFor(eighth * kEighth); }

// Calls f(t) for every sample of `seconds`.
template <typename F>
Buffer voice(double seconds, F&& f) {
  Buffer out(size_t(samplesFor(seconds)));
  for (size_t i = 0; i < out.size(); ++i) out[i] = float(f(double(i) / kRate));
  return out;
}

Buffer leadNote(double hz, double gate) {
  Osc a(Wave::Pulse25), b(Wave::Saw, 0.37), vib(Wave::Sine);
  Svf tone;
  return voice(gate + 0.12, [&](double t) {
    const double depth = 0.005 * synth::smoothStep(t - 0.15, 0.2);
    const double f = hz * (1.0 + depth * vib.tick(5.5));
    const double env = synth::adsr(t, gate, 0.006, 0.18, 0.6, 0.1);
    const double y = a.tick(f) * 0.55 + b.tick(f * 1.0035) * 0.45;
    return tone.lowpass(y, 700.0 + 3800.0 * env * env, 1.4) * env;
  });
}

Buffer bassNote(double hz, double gate) {
  Osc saw(Wave::Saw), sub(Wave::Sine);
  Svf tone;
  return voice(gate + 0.05, [&](double t) {
    const double env = synth::adsr(t, gate, 0.003, 0.09, 0.55, 0.04);
    const double y = tone.lowpass(saw.tick(hz), 260.0 + 1400.0 * percEnv(t, 0.002, 0.06), 2.0);
    return (y * 0.8 + sub.tick(hz) * 0.5) * env;
  });
}

Buffer arpNote(double hz) {
  Osc tri(Wave::Triangle), sq(Wave::Square);
  return voice(0.25, [&](double t) {
    return (tri.tick(hz) * 0.8 + sq.tick(hz * 2.0) * 0.1) * percEnv(t, 0.002, 0.07);
  });
}

Buffer padChord(const std::vector<double>& hz, double gate) {
  std::vector<Osc> oscs;
  for (size_t i = 0; i < hz.size() * 2; ++i) oscs.emplace_back(Wave::Saw, 0.13 * double(i));
  Svf tone;
  return voice(gate + 0.5, [&](double t) {
    double y = 0.0;
    for (size_t i = 0; i < hz.size(); ++i)
      y += oscs[2 * i].tick(hz[i] * 0.997) + oscs[2 * i + 1].tick(hz[i] * 1.003);
    return tone.lowpass(y / double(hz.size()), 1100.0, 0.8) * synth::adsr(t, gate, 0.35, 0.5, 0.8, 0.45);
  });
}

Buffer kick() {
  Osc body(Wave::Sine);
  Rng rng(9101);
  return voice(0.3, [&](double t) {
    return body.tick(synth::expGlide(t, 0.09, 170.0, 47.0)) * percEnv(t, 0.001, 0.16) +
           rng.noise() * percEnv(t, 0.0, 0.003) * 0.4;
  });
}

Buffer snare() {
  Osc body(Wave::Triangle);
  Rng rng(9102);
  Svf hiss;
  return voice(0.25, [&](double t) {
    return body.tick(synth::expGlide(t, 0.05, 230.0, 175.0)) * percEnv(t, 0.001, 0.045) * 0.7 +
           hiss.highpass(rng.noise(), 1600.0, 0.7) * percEnv(t, 0.001, 0.08);
  });
}

Buffer hat(double decay, uint32_t seed) {
  Rng rng(seed);
  Svf hiss;
  return voice(decay * 6.0,
               [&](double t) { return hiss.highpass(rng.noise(), 7500.0, 0.9) * percEnv(t, 0.001, decay); });
}

Buffer crash() {
  Rng rng(9104);
  Svf hiss, ring;
  return voice(1.8, [&](double t) {
    const double n = rng.noise();
    return (hiss.highpass(n, 4200.0, 0.7) + ring.bandpass(n, 6300.0, 4.0) * 0.6) * percEnv(t, 0.002, 0.45);
  });
}

// The chord tones of `c` from MIDI note `low` upwards: root, third, fifth, octave.
std::vector<int> chordTones(const Chord& c, int low) {
  int root = low + ((c.root - low) % 12 + 12) % 12;
  return {root, root + (c.minor ? 3 : 4), root + 7, root + 12};
}

void addDrums(Mix& mix) {
  const Buffer k = kick(), s = snare(), closedHat = hat(0.022, 9103), openHat = hat(0.12, 9105), cr = crash();
  constexpr int kLastBar = kBars - 1;
  for (int bar = 0; bar < kBars; ++bar) {
    const int base = bar * kBar;
    if (bar == 0 || bar == 2 || bar == 10 || bar == kLastBar) mix.add(cr, at(base), 0.22, 0.3, 0.3);
    if (bar == kLastBar) {
      mix.add(k, at(base), 0.75, 0.0, 0.0);
      break;
    }
    const bool intro = bar < 2;
    const bool fill = bar == 9 || bar == 16;
    for (int e = 0; e < kBar; ++e) {
      if (e == 0 || e == 4 || (intro && (e == 2 || e == 6)) || (!intro && e == 5)) {
        mix.add(k, at(base + e), e == 5 ? 0.45 : 0.62, 0.0, 0.0);
      }
      if (!intro && (e == 2 || e == 6) && !(fill && e == 6)) mix.add(s, at(base + e), 0.42, 0.1, 0.2);
      const bool open = bar >= 10 && e % 2 == 1;
      mix.add(open ? openHat : closedHat, at(base + e), open ? 0.09 : (e % 2 ? 0.11 : 0.07), -0.35, 0.05);
    }
    if (fill) {
      // A rising snare roll into the next section.
      for (int sixteenth = 0; sixteenth < 4; ++sixteenth) {
        mix.add(s, samplesFor((base + 6 + sixteenth * 0.5) * kEighth), 0.22 + 0.07 * sixteenth, 0.1, 0.2);
      }
    }
  }
}

}  // namespace

std::vector<Note> parseSequence(std::string_view text, int start) {
  std::vector<Note> out;
  int at = start;
  for (const std::string_view word : words(text)) {
    const size_t colon = word.find(':');
    if (colon == std::string_view::npos || colon + 1 >= word.size()) continue;
    int length = 0;
    for (char ch : word.substr(colon + 1)) {
      if (!std::isdigit(static_cast<unsigned char>(ch))) break;
      length = length * 10 + (ch - '0');
    }
    if (length <= 0) continue;
    if (word[0] == 'r') {
      at += length;
      continue;
    }
    if (word[0] < 'A' || word[0] > 'G') continue;
    int pc = pitchClass(word[0]);
    size_t k = 1;
    if (k < colon && word[k] == '#') pc += 1, ++k;
    if (k < colon && word[k] == 'b') pc -= 1, ++k;
    if (k >= colon || !std::isdigit(static_cast<unsigned char>(word[k]))) continue;
    const int octave = word[k] - '0';
    out.push_back({at, length, 12 * (octave + 1) + pc});
    at += length;
  }
  return out;
}

void render(Buffer& left, Buffer& right) {
  const size_t total = size_t(at(kBars * kBar) + samplesFor(kTail));
  Mix mix{Buffer(total, 0.0f), Buffer(total, 0.0f), Buffer(total, 0.0f)};
  // Notes repeat a lot; each (instrument, pitch, length) is rendered once.
  std::map<std::tuple<int, int, int>, Buffer> rendered;
  auto note = [&](int instrument, int pitch, int sixteenths) -> const Buffer& {
    Buffer& b = rendered[{instrument, pitch, sixteenths}];
    if (b.empty()) {
      const double hz = synth::midiHz(pitch), seconds = sixteenths * kEighth * 0.5;
      b = instrument == 0   ? leadNote(hz, seconds * 0.85)
          : instrument == 1 ? bassNote(hz, seconds * 0.7)
                            : arpNote(hz);
    }
    return b;
  };
  const std::vector<Chord> chords = parseChords(kChords);
  const int lastBarStart = (kBars - 1) * kBar;

  // Lead, with a dotted-eighth echo bouncing between the sides.
  for (const Note& n : parseSequence(kMelody, 2 * kBar)) {
    const Buffer& b = note(0, n.pitch, 2 * n.length);
    mix.add(b, at(n.start), 0.30, 0.0, 0.22);
    mix.add(b, at(n.start + 3), 0.09, -0.7, 0.1);
    mix.add(b, at(n.start + 6), 0.05, 0.7, 0.1);
  }

  for (const Chord& c : chords) {
    const std::vector<int> bassTones = chordTones(c, 36);
    // Bass: driving eighths, one long note to close.
    if (c.start >= lastBarStart) {
      mix.add(note(1, bassTones[0], 2 * c.length), at(c.start), 0.4, 0.0, 0.0);
    } else {
      for (int e = 0; e < c.length; ++e) {
        const int pitch = bassTones[0] + kBassPattern[(c.start + e) % kBar];
        mix.add(note(1, pitch, 2), at(c.start + e), 0.4, 0.0, 0.0);
      }
    }
    // Arpeggio in sixteenths from the theme's first statement on, louder later.
    if (c.start >= 2 * kBar && c.start < lastBarStart) {
      const std::vector<int> tones = chordTones(c, 64);
      const double gain = c.start >= 6 * kBar ? 0.11 : 0.07;
      for (int s = 0; s < c.length * 2; ++s) {
        const int pitch = tones[size_t(kArpSteps[s % 8])];
        mix.add(note(2, pitch, 1), samplesFor((c.start + s * 0.5) * kEighth), gain, s % 2 ? 0.45 : -0.45,
                0.3);
      }
    }
    // A soft pad under the second half and the close.
    if (c.start >= 10 * kBar) {
      std::vector<double> hz;
      for (int p : chordTones(c, 55)) hz.push_back(synth::midiHz(p));
      const double gate = c.length * kEighth * (c.start >= lastBarStart ? 1.6 : 1.0);
      mix.add(padChord(hz, gate), at(c.start), 0.16, 0.0, 0.4);
    }
  }
  addDrums(mix);

  mix.left.resize(total, 0.0f);
  mix.right.resize(total, 0.0f);
  mix.send.resize(total, 0.0f);
  synth::Reverb roomL(0.84, 0.35, 0), roomR(0.84, 0.35, 23);
  for (size_t i = 0; i < total; ++i) {
    mix.left[i] += float(roomL.tick(mix.send[i]) * 0.5);
    mix.right[i] += float(roomR.tick(mix.send[i]) * 0.5);
  }
  // A gentle saturation, linked on both sides, tames the drum peaks so that
  // the tune sounds full at a modest peak level.
  const double peak = std::max(synth::peakOf(mix.left), synth::peakOf(mix.right));
  if (peak > 0.0) {
    for (Buffer* side : {&mix.left, &mix.right}) {
      for (float& v : *side) v = float(v / peak);
      synth::softClip(*side, 1.6);
    }
  }
  // The last second fades so that the reverb ends in silence.
  const int fade = samplesFor(1.2);
  for (int i = 0; i < fade; ++i) {
    const float g = float(synth::smoothStep(double(i), double(fade)));
    mix.left[total - 1 - size_t(i)] *= g;
    mix.right[total - 1 - size_t(i)] *= g;
  }
  left = std::move(mix.left);
  right = std::move(mix.right);
}

}  // namespace tune
