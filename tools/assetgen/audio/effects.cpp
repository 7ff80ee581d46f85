// The game's sound effects, built from the synthesiser's parts.
#include "effects.h"

#include <cmath>

namespace effects {

using synth::Buffer;
using synth::expGlide;
using synth::kPi;
using synth::kRate;
using synth::Osc;
using synth::percEnv;
using synth::Rng;
using synth::samplesFor;
using synth::smoothStep;
using synth::Svf;
using synth::Wave;

namespace {

// Calls f(t) for every sample of `seconds` and collects the results.
template <typename F>
Buffer render(double seconds, F&& f) {
  Buffer out(size_t(samplesFor(seconds)));
  for (size_t i = 0; i < out.size(); ++i) out[i] = float(f(double(i) / kRate));
  synth::declick(out, 0.0, 0.005);
  return out;
}

// Adds `copies` fading echoes, each `delay` seconds after the last and
// darker than it.
void echo(Buffer& b, double delay, double feedback, int copies) {
  const int step = samplesFor(delay);
  Buffer dry = b;
  double gain = 1.0;
  synth::OnePole tone;
  for (int k = 1; k <= copies; ++k) {
    gain *= feedback;
    Buffer wet(dry.size());
    for (size_t i = 0; i < dry.size(); ++i) wet[i] = float(tone.lowpass(dry[i], 5000.0 / k));
    synth::mixInto(b, wet, step * k, gain);
  }
}

// An explosion body: low-passed noise whose cutoff falls from `brightHz` to
// `darkHz`, with a pitched thump below it.
Buffer blast(double seconds, double brightHz, double darkHz, double decay, double thumpFrom, double thumpTo,
             uint32_t seed) {
  Rng rng(seed);
  Svf body, rumble;
  Osc thump(Wave::Sine);
  double crackle = 0.0;
  return render(seconds, [&](double t) {
    const double n = rng.noise();
    // Sparse crackles in the first part make the blast sound torn, not hissed.
    if (rng.uniform() < 0.004 * std::exp(-t / 0.15)) crackle = rng.noise() * 2.0;
    crackle *= 0.93;
    const double cut = expGlide(t, seconds * 0.7, brightHz, darkHz);
    double y = body.lowpass(n + crackle, cut, 0.9) * percEnv(t, 0.002, decay);
    y += rumble.lowpass(n, 180.0, 1.2) * 1.6 * percEnv(t, 0.01, decay * 1.4);
    y += thump.tick(expGlide(t, 0.3, thumpFrom, thumpTo)) * percEnv(t, 0.002, decay * 0.7) * 1.1;
    return y * (1.0 - smoothStep(t - 0.6 * seconds, 0.4 * seconds));
  });
}

}  // namespace

Buffer boom() {
  Buffer b = blast(0.75, 7000.0, 250.0, 0.14, 150.0, 42.0, 101);
  Rng rng(102);
  synth::OnePole hp;
  Buffer snap =
      render(0.04, [&](double t) { return hp.highpass(rng.noise(), 2500.0) * percEnv(t, 0.0005, 0.008); });
  synth::mixInto(b, snap, 0, 1.2);
  synth::softClip(b, 2.0);
  return b;
}

Buffer footstep() {
  Rng rng(201);
  Svf scuff;
  Osc knock(Wave::Sine);
  Svf soft;
  Buffer b = render(0.12, [&](double t) {
    double y = scuff.bandpass(rng.noise(), expGlide(t, 0.05, 1400.0, 500.0), 1.2) * percEnv(t, 0.002, 0.02);
    y = soft.lowpass(y, 2500.0, 0.6);
    y += knock.tick(expGlide(t, 0.05, 160.0, 80.0)) * percEnv(t, 0.001, 0.025) * 0.8;
    return y;
  });
  // A second, lighter contact as the heel rolls to the toe.
  Rng rng2(202);
  Svf toe, toeSoft;
  Buffer roll = render(0.05, [&](double t) {
    return toeSoft.lowpass(toe.bandpass(rng2.noise(), 900.0, 1.5), 2500.0, 0.6) * percEnv(t, 0.002, 0.012);
  });
  synth::mixInto(b, roll, samplesFor(0.035), 0.45);
  return b;
}

Buffer teleport() {
  constexpr double kLength = 1.15;
  Rng rng(301);
  Osc carrier(Wave::Sine), carrier2(Wave::Sine, 0.3), modulator(Wave::Sine), lfo(Wave::Sine);
  Svf sparkle;
  Buffer b = render(kLength, [&](double t) {
    const double f = expGlide(t, kLength, 160.0, 1900.0);
    const double index = 2.5 * (1.0 - t / kLength) + 0.3;
    const double fm = modulator.tick(f * 2.0) * index * f;
    double y = carrier.tick(f + fm) * 0.6 + carrier2.tick(f * 1.5 + fm * 0.5) * 0.3;
    const double wobble = 0.65 + 0.35 * lfo.tick(expGlide(t, kLength, 6.0, 28.0));
    y *= wobble;
    y += sparkle.bandpass(rng.noise(), f * 3.0, 6.0) * 0.9 * smoothStep(t, 0.8);
    return y * smoothStep(t, 0.12) * (1.0 - smoothStep(t - (kLength - 0.3), 0.3));
  });
  echo(b, 0.06, 0.3, 2);
  return b;
}

Buffer landing() {
  Rng rng(401);
  Svf dust;
  Osc body(Wave::Sine);
  return render(0.35, [&](double t) {
    double y = body.tick(expGlide(t, 0.12, 95.0, 45.0)) * percEnv(t, 0.002, 0.07);
    y += dust.lowpass(rng.noise(), expGlide(t, 0.2, 1800.0, 300.0), 0.8) * percEnv(t, 0.002, 0.04) * 0.8;
    return y;
  });
}

namespace {

constexpr synth::Vowel kA{730, 1090, 2440};
constexpr synth::Vowel kI{280, 2250, 2900};
constexpr synth::Vowel kU{320, 800, 2240};
constexpr synth::Vowel kO{520, 860, 2410};

// Gives a synthesised syllable a little body: a slight chorus and a short
// slap-back, so it sounds like a voice from a speaker in the game world.
Buffer voiced(const std::vector<synth::VoicePoint>& points, uint32_t seed) {
  Rng rng(seed);
  Buffer dry = synth::formantVoice(points, rng, 0.012);
  Buffer out = dry;
  synth::mixInto(out, dry, samplesFor(0.011), 0.35);
  echo(out, 0.07, 0.25, 2);
  return out;
}

}  // namespace

Buffer voiceGo() {
  // "ya-hoo": a glide from i to a, a breathy h, then a rising, falling o-u.
  return voiced({{kI, 0.0, 170, 0.0, 0.0},
                 {kI, 0.03, 175, 1.0, 0.0},
                 {kA, 0.11, 190, 1.0, 0.0},
                 {kA, 0.09, 185, 0.9, 0.0},
                 {kA, 0.04, 175, 0.0, 0.3},
                 {kO, 0.03, 200, 0.0, 1.0},
                 {kO, 0.06, 205, 0.6, 1.0},
                 {kO, 0.04, 230, 1.0, 0.0},
                 {kO, 0.16, 245, 1.0, 0.0},
                 {kU, 0.14, 200, 0.6, 0.0},
                 {kU, 0.08, 180, 0.0, 0.1}},
                501);
}

Buffer voiceWeapon() {
  // "wa-oh": u opening to a, closing through o, with the pitch falling off.
  return voiced({{kU, 0.0, 140, 0.0, 0.0},
                 {kU, 0.04, 150, 1.0, 0.0},
                 {kA, 0.13, 175, 1.0, 0.0},
                 {kA, 0.12, 185, 1.0, 0.0},
                 {kO, 0.12, 160, 0.9, 0.0},
                 {kU, 0.1, 135, 0.6, 0.0},
                 {kU, 0.07, 125, 0.0, 0.2}},
                601);
}

Buffer cannon() {
  Buffer b = blast(0.85, 4500.0, 180.0, 0.2, 120.0, 34.0, 701);
  Rng rng(702);
  synth::OnePole hp;
  Buffer crack =
      render(0.05, [&](double t) { return hp.highpass(rng.noise(), 1800.0) * percEnv(t, 0.0003, 0.012); });
  synth::mixInto(b, crack, 0, 1.6);
  synth::softClip(b, 2.6);
  echo(b, 0.13, 0.22, 2);
  return b;
}

Buffer weaponShot(int weapon) {
  Rng rng(800 + uint32_t(weapon));
  switch (weapon) {
    case 1: {
      // A thin quick "pew".
      Osc osc(Wave::Pulse25);
      Svf tone;
      return render(0.16, [&](double t) {
        const double f = expGlide(t, 0.11, 2600.0, 700.0);
        return tone.lowpass(osc.tick(f), 6000.0, 0.8) * percEnv(t, 0.001, 0.045);
      });
    }
    case 2: {
      // A fuller laser: two detuned waves under a closing filter.
      Osc saw(Wave::Saw), square(Wave::Square, 0.25);
      Svf tone;
      return render(0.26, [&](double t) {
        const double f = expGlide(t, 0.2, 1700.0, 260.0);
        const double y =
            saw.tick(f) * 0.6 + square.tick(f * 0.503) * 0.5 + rng.noise() * percEnv(t, 0.0, 0.006);
        return tone.lowpass(y, expGlide(t, 0.22, 9000.0, 1200.0), 2.0) * percEnv(t, 0.001, 0.075);
      });
    }
    case 3: {
      // A wobbling plasma bolt.
      Osc a(Wave::Saw), b(Wave::Saw, 0.5), wob(Wave::Sine);
      Svf tone, hiss;
      return render(0.38, [&](double t) {
        const double f = expGlide(t, 0.32, 950.0, 120.0) * (1.0 + 0.08 * wob.tick(32.0));
        double y = a.tick(f) * 0.5 + b.tick(f * 1.007) * 0.5;
        // The envelope opens before the resonant filter, so its onset does not ring.
        y = tone.lowpass(y * synth::smoothStep(t, 0.008), expGlide(t, 0.3, 7000.0, 700.0), 3.0);
        y += hiss.bandpass(rng.noise(), 2200.0, 1.5) * percEnv(t, 0.005, 0.03) * 0.8;
        return y * percEnv(t, 0.002, 0.11);
      });
    }
    case 4: {
      // A heavy beam: a growling resonant sweep over a falling sub.
      Osc saw(Wave::Saw), fifth(Wave::Saw, 0.3), sub(Wave::Sine);
      Svf tone, dust;
      Buffer out = render(0.6, [&](double t) {
        const double f = expGlide(t, 0.45, 230.0, 55.0);
        double y =
            tone.lowpass(saw.tick(f) + fifth.tick(f * 1.498) * 0.4, expGlide(t, 0.45, 5000.0, 220.0), 4.0);
        y += sub.tick(expGlide(t, 0.35, 120.0, 40.0)) * 0.9 * percEnv(t, 0.002, 0.18);
        y += dust.lowpass(rng.noise(), expGlide(t, 0.4, 4000.0, 400.0), 0.7) * percEnv(t, 0.001, 0.09);
        return y * percEnv(t, 0.003, 0.2);
      });
      synth::softClip(out, 2.5);
      return out;
    }
    default: {
      // The heaviest: a charging zap that bursts into a deep blast.
      Osc zap(Wave::Saw), zap2(Wave::Square);
      Svf tone;
      Buffer out = render(0.18, [&](double t) {
        const double f = expGlide(t, 0.15, 1500.0, 140.0);
        const double y = zap.tick(f) * 0.6 + zap2.tick(f * 0.5) * 0.4;
        return tone.lowpass(y, 5000.0, 2.5) * percEnv(t, 0.001, 0.06);
      });
      Buffer body = blast(1.0, 6000.0, 160.0, 0.26, 110.0, 28.0, 851);
      synth::mixInto(out, body, samplesFor(0.01), 1.3);
      synth::softClip(out, 3.0);
      echo(out, 0.16, 0.25, 2);
      return out;
    }
  }
}

Buffer quitChime() {
  // Two soft bell strokes rising a fifth, like a question.
  struct Stroke {
    double start, hz, gain;
  };
  constexpr Stroke kStrokes[] = {{0.0, 784.0, 0.8}, {0.16, 1174.7, 1.0}};
  Buffer out(size_t(samplesFor(1.1)), 0.0f);
  for (const Stroke& s : kStrokes) {
    Osc car(Wave::Sine), mod(Wave::Sine), low(Wave::Sine);
    Buffer bell = render(1.1 - s.start, [&](double t) {
      const double index = 1.8 * std::exp(-t / 0.12);
      const double y = car.tick(s.hz + mod.tick(s.hz * 1.41) * index * s.hz) + 0.4 * low.tick(s.hz * 0.5);
      return y * percEnv(t, 0.002, 0.3);
    });
    synth::mixInto(out, bell, samplesFor(s.start), s.gain);
  }
  echo(out, 0.12, 0.3, 3);
  return out;
}

Buffer monsterAnnounce() {
  // A growled two-note chirp, "hrr-ee", low then higher.
  struct Note {
    double start, length, from, to;
  };
  constexpr Note kNotes[] = {{0.0, 0.13, 240.0, 260.0}, {0.16, 0.18, 330.0, 420.0}};
  Buffer out;
  for (const Note& n : kNotes) {
    Osc voice(Wave::Square), growl(Wave::Sine);
    Svf tone;
    Buffer note = render(n.length, [&](double t) {
      const double f = expGlide(t, n.length, n.from, n.to) * (1.0 + 0.15 * growl.tick(48.0));
      const double env = smoothStep(t, 0.01) * (1.0 - smoothStep(t - (n.length - 0.04), 0.04));
      return tone.lowpass(voice.tick(f), 2200.0, 2.5) * env;
    });
    synth::mixInto(out, note, samplesFor(n.start));
  }
  return out;
}

Buffer monsterFire() {
  // A wet "thwup": a dropping pulse with a spit of noise.
  Rng rng(1001);
  Osc osc(Wave::Pulse25);
  Svf tone, spit;
  return render(0.3, [&](double t) {
    double y = tone.lowpass(osc.tick(expGlide(t, 0.22, 900.0, 110.0)), expGlide(t, 0.25, 4000.0, 600.0), 3.0);
    y *= percEnv(t, 0.002, 0.08);
    y += spit.bandpass(rng.noise(), 1500.0, 1.0) * percEnv(t, 0.001, 0.02) * 1.2;
    return y;
  });
}

Buffer chip() {
  // A bright two-note pickup with a sparkling octave on top.
  struct Note {
    double start, hz, decay;
  };
  constexpr Note kNotes[] = {{0.0, 987.8, 0.05}, {0.07, 1318.5, 0.22}, {0.07, 2637.0, 0.12}};
  constexpr double kLength = 0.8;
  Buffer out(size_t(samplesFor(kLength)), 0.0f);
  for (const Note& n : kNotes) {
    Osc sq(Wave::Square), sine(Wave::Sine);
    Svf tone;
    Buffer note = render(kLength - n.start, [&](double t) {
      const double y = tone.lowpass(sq.tick(n.hz), 7000.0, 0.7) * 0.5 + sine.tick(n.hz) * 0.5;
      return y * percEnv(t, 0.001, n.decay);
    });
    synth::mixInto(out, note, samplesFor(n.start), n.hz > 2000.0 ? 0.35 : 1.0);
  }
  echo(out, 0.08, 0.3, 3);
  return out;
}

Buffer death() {
  // A hit, then a long wailing fall into a rumble.
  constexpr double kLength = 1.7;
  Rng rng(1201);
  Osc a(Wave::Saw), b(Wave::Square, 0.4), vib(Wave::Sine);
  Svf tone;
  Buffer out = render(kLength, [&](double t) {
    const double wobble = 1.0 + (0.01 + 0.05 * t / kLength) * vib.tick(7.0);
    const double f = expGlide(t, 1.3, 700.0, 50.0) * wobble;
    double y = a.tick(f) * 0.55 + b.tick(f * 0.5 * 1.004) * 0.45;
    y = tone.lowpass(y, expGlide(t, 1.4, 6000.0, 250.0), 2.2);
    return y * percEnv(t, 0.01, 0.8) * (1.0 - smoothStep(t - (kLength - 0.35), 0.35));
  });
  Buffer hit = blast(0.9, 5000.0, 150.0, 0.16, 130.0, 30.0, 1202);
  synth::mixInto(out, hit, 0, 0.55);
  synth::softClip(out, 1.8);
  echo(out, 0.15, 0.3, 2);
  return out;
}

}  // namespace effects
