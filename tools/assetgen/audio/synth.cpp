// The synthesiser's building blocks: oscillators, filters, envelopes, reverb
// and the formant voice.
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

int samplesFor(double seconds) { return std::max(0, int(std::lround(seconds * kRate))); }

// Note 69 is 440 Hz, and each 12 notes double it, so note 81 gives 880 Hz.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A 32-bit xorshift step; each seed gives one fixed sequence, which is why each effect seeds its
// own Rng.
uint32_t Rng::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// Uses the top 24 bits divided by 2^24, giving values in [0, 1).
double Rng::uniform() { return (next() >> 8) * (1.0 / 16777216.0); }

double Rng::noise() { return uniform() * 2.0 - 1.0; }

// Returns the phase before the step and wraps it into [0, 1); floor also wraps correctly when hz
// is negative.
double Phase::advance(double hz) {
  const double before = phase_;
  phase_ += hz / kRate;
  phase_ -= std::floor(phase_);
  return before;
}

namespace {

// The polyBLEP correction around a wave's jump at phase 0; t is the phase,
// dt the phase step per sample.
double polyBlep(double t, double dt) {
  // At zero frequency there is no jump to smooth.
  if (dt <= 0.0) return 0.0;
  // The two branches give a polynomial correction for the sample just after the jump and the one
  // just before it, which lowers the aliasing of the hard edge.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double pulse(double t, double dt, double duty) {
  double v = t < duty ? 1.0 : -1.0;
  v += polyBlep(t, dt);
  // The falling edge sits at phase duty; shifting the phase by 1 - duty moves it to 0, so the same
  // correction can be subtracted there.
  double t2 = t + 1.0 - duty;
  t2 -= std::floor(t2);
  v -= polyBlep(t2, dt);
  return v;
}

}  // namespace

double Osc::tick(double hz) {
  // dt is capped at half a cycle so the correction regions before and after the jump never
  // overlap.
  const double dt = std::min(std::fabs(hz) / kRate, 0.5);
  const double t = phase_.advance(hz);
  switch (wave_) {
    case Wave::Sine:
      return std::sin(2.0 * kPi * t);
    case Wave::Triangle:
      // Runs from -1 at phase 0 up to 1 at phase 0.5 and back down.
      return 1.0 - 4.0 * std::fabs(t - 0.5);
    case Wave::Saw:
      return 2.0 * t - 1.0 - polyBlep(t, dt);
    case Wave::Square:
      return pulse(t, dt, 0.5);
    case Wave::Pulse25:
      return pulse(t, dt, 0.25);
  }
  return 0.0;
}

double OnePole::lowpass(double in, double cutoffHz) {
  // The cutoff is floored at 1 Hz. Example: 5000 Hz at 44.1 kHz gives a of about 0.51, so each
  // sample moves half way to the input.
  const double a = 1.0 - std::exp(-2.0 * kPi * std::max(cutoffHz, 1.0) / kRate);
  z_ += a * (in - z_);
  return z_;
}

Svf::Out Svf::tick(double in, double cutoffHz, double q) {
  // The cutoff is clamped below 0.45 of the sample rate, which keeps tan() away from its pole at
  // half the rate. A q floor of 0.05 caps k at 20.
  const double fc = std::clamp(cutoffHz, 10.0, 0.45 * kRate);
  const double g = std::tan(kPi * fc / kRate);
  const double k = 1.0 / std::max(q, 0.05);
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = in - ic2_;
  const double v1 = a1 * ic1_ + a2 * v3;
  const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  // The values returned are the low-pass (v2), band-pass (v1) and high-pass outputs; the band-pass
  // output peaks at a gain of q.
  return {v2, v1, in - k * v1 - v2};
}

// Rises linearly and then decays with `decay` as its time constant, reaching 1/e (about 0.37) at
// attack + decay. An attack of 0 never divides, because a t of 0 already skips the linear branch.
double percEnv(double t, double attack, double decay) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

double adsr(double t, double gate, double attack, double decay, double sustain, double release) {
  if (t < 0.0) return 0.0;
  auto held = [&](double u) {
    if (u < attack) return u / attack;
    return sustain + (1.0 - sustain) * std::exp(-(u - attack) / decay);
  };
  if (t < gate) return held(t);
  const double r = t - gate;
  if (r >= release) return 0.0;
  // The release starts from the level reached at gate time and falls along a squared ramp to 0
  // after `release`.
  return held(gate) * (1.0 - r / release) * (1.0 - r / release);
}

// Glides geometrically and holds `to` after `length`. Example: 160 to 1900 Hz passes their
// geometric mean, about 551 Hz, half way. from and to must be non-zero and of the same sign.
double expGlide(double t, double length, double from, double to) {
  const double u = std::clamp(t / length, 0.0, 1.0);
  return from * std::pow(to / from, u);
}

double smoothStep(double t, double length) {
  if (t <= 0.0) return 0.0;
  if (t >= length) return 1.0;
  // A raised cosine going from 0 to 1, with zero slope at both ends.
  return 0.5 - 0.5 * std::cos(kPi * t / length);
}

void mixInto(Buffer& dst, const Buffer& src, int offset, double gain) {
  // dst grows, filled with zeros, when src extends past its end.
  if (dst.size() < src.size() + size_t(offset)) dst.resize(src.size() + size_t(offset), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[i + size_t(offset)] += float(src[i] * gain);
}

double peakOf(const Buffer& b) {
  double peak = 0.0;
  for (float v : b) peak = std::max(peak, double(std::fabs(v)));
  return peak;
}

void normalise(Buffer& b, double peak) {
  const double now = peakOf(b);
  if (now <= 0.0) return;
  const double gain = peak / now;
  for (float& v : b) v = float(v * gain);
}

void declick(Buffer& b, double fadeIn, double fadeOut) {
  const size_t in = std::min(b.size(), size_t(samplesFor(fadeIn)));
  const size_t out = std::min(b.size(), size_t(samplesFor(fadeOut)));
  // smoothStep is 0 at i = 0, so the first and last samples become exactly zero when the fades are
  // non-empty.
  for (size_t i = 0; i < in; ++i) b[i] *= float(smoothStep(double(i), double(in)));
  for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= float(smoothStep(double(i), double(out)));
}

void softClip(Buffer& b, double drive) {
  // Dividing by tanh(drive) maps an input of ±1 to exactly ±1 and keeps smaller values below that.
  const double norm = 1.0 / std::tanh(drive);
  for (float& v : b) v = float(std::tanh(v * drive) * norm);
}

Reverb::Reverb(double roomSize, double damping, int spread) : feedback_(roomSize), damping_(damping) {
  constexpr int kCombLengths[4] = {1116, 1188, 1277, 1356};
  constexpr int kAllPassLengths[2] = {556, 441};
  // spread lengthens every delay line by the same number of samples.
  for (int i = 0; i < 4; ++i) combs_[i].line.assign(size_t(kCombLengths[i] + spread), 0.0);
  for (int i = 0; i < 2; ++i) allPasses_[i].line.assign(size_t(kAllPassLengths[i] + spread), 0.0);
}

double Reverb::tick(double in) {
  double out = 0.0;
  for (Comb& c : combs_) {
    const double y = c.line[c.pos];
    // A one-pole low-pass in each comb's feedback path darkens the tail more with each pass.
    c.store = y * (1.0 - damping_) + c.store * damping_;
    c.line[c.pos] = in + c.store * feedback_;
    c.pos = (c.pos + 1) % c.line.size();
    out += y;
  }
  // The four parallel combs are averaged, then passed through two all-pass stages in series.
  out *= 0.25;
  for (AllPass& a : allPasses_) {
    const double buf = a.line[a.pos];
    const double y = buf - out;
    a.line[a.pos] = out + buf * 0.5;
    a.pos = (a.pos + 1) % a.line.size();
    out = y;
  }
  return out;
}

namespace {

// One period of a smooth glottal pulse (opening, closing, closed), whose
// slope is what the mouth radiates.
double glottalPulse(double phase) {
  constexpr double kOpen = 0.45, kClose = 0.65;
  if (phase < kOpen) return 0.5 - 0.5 * std::cos(kPi * phase / kOpen);
  if (phase < kClose) return std::cos(0.5 * kPi * (phase - kOpen) / (kClose - kOpen));
  return 0.0;
}

}  // namespace

// The first point's seconds is unused: each segment takes its length from its end point. The
// output is as long as the sum of points[1..] seconds, and fewer than two points give an empty
// buffer.
Buffer formantVoice(const std::vector<VoicePoint>& points, Rng& rng, double vibratoDepth) {
  Buffer out;
  if (points.size() < 2) return out;
  constexpr double kBandwidths[3] = {90.0, 110.0, 170.0};
  constexpr double kGains[3] = {1.0, 0.55, 0.3};
  Svf formants[3];
  Svf breathFormants[3];
  Phase phase;
  double lastPulse = 0.0;
  double t = 0.0;
  for (size_t seg = 1; seg < points.size(); ++seg) {
    const VoicePoint& a = points[seg - 1];
    const VoicePoint& b = points[seg];
    const int n = samplesFor(b.seconds);
    for (int i = 0; i < n; ++i, t += 1.0 / kRate) {
      const double u = n > 1 ? double(i) / (n - 1) : 1.0;
      // Formants move along an eased curve, while pitch, level and breath change linearly across
      // the segment.
      const double s = smoothStep(u, 1.0);
      const double f[3] = {a.vowel.f1 + (b.vowel.f1 - a.vowel.f1) * s,
                           a.vowel.f2 + (b.vowel.f2 - a.vowel.f2) * s,
                           a.vowel.f3 + (b.vowel.f3 - a.vowel.f3) * s};
      const double pitch =
          (a.pitch + (b.pitch - a.pitch) * u) * (1.0 + vibratoDepth * std::sin(2.0 * kPi * 5.3 * t));
      const double level = a.level + (b.level - a.level) * u;
      const double breath = a.breath + (b.breath - a.breath) * u;
      const double p = glottalPulse(phase.advance(pitch));
      // Differencing the pulse and multiplying by the rate gives its slope. The slope grows with
      // pitch, so dividing by pitch keeps the source level about the same across notes.
      const double source = (p - lastPulse) * kRate / (pitch * 6.0);
      lastPulse = p;
      const double hiss = rng.noise();
      double y = 0.0;
      for (int k = 0; k < 3; ++k) {
        // Using q = f / bandwidth gives each formant a fixed width in Hz, and dividing the
        // band-pass output by q brings its peak gain to 1.
        const double q = f[k] / kBandwidths[k];
        y += kGains[k] * formants[k].bandpass(source * (1.0 - breath), f[k], q) / q;
        // Breath noise passes through filters twice as wide, at 0.6 of the noise level, and mixes
        // in as `breath` rises.
        y += kGains[k] * breathFormants[k].bandpass(hiss * breath * 0.6, f[k], q * 0.5) / (q * 0.5);
      }
      out.push_back(float(y * level));
    }
  }
  return out;
}

}  // namespace synth
