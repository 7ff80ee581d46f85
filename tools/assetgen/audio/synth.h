// A small synthesiser for the game's sounds: oscillators, envelopes, seeded
// noise, filters, a reverb and a formant voice, all on mono float buffers.
//
// Everything is deterministic: no clock is read, every random number comes
// from an Rng with a fixed seed, and the same calls give the same samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

// Samples in `seconds` of sound (rounded to the nearest sample).
int samplesFor(double seconds);
// The frequency in Hz of MIDI note `note` (69 = A4 = 440 Hz).
double midiHz(double note);

// A small xorshift generator; the same seed gives the same numbers.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  uint32_t next();
  double uniform();  // [0, 1)
  double noise();    // [-1, 1)

 private:
  uint32_t state_;
};

// ---- oscillators: one sample per call at the given frequency ----

// A phase accumulator in cycles [0, 1).
class Phase {
 public:
  explicit Phase(double start = 0.0) : phase_(start) {}
  double advance(double hz);  // returns the phase before the step
  double value() const { return phase_; }

 private:
  double phase_;
};

enum class Wave { Sine, Triangle, Saw, Square, Pulse25 };

// One band-limited oscillator (polyBLEP edges for saw and pulse waves).
class Osc {
 public:
  explicit Osc(Wave wave, double startPhase = 0.0) : wave_(wave), phase_(startPhase) {}
  double tick(double hz);

 private:
  Wave wave_;
  Phase phase_;
  double triState_ = 0.0;
};

// ---- filters ----

// One-pole low-pass (or high-pass as input minus low-pass).
class OnePole {
 public:
  double lowpass(double in, double cutoffHz);
  double highpass(double in, double cutoffHz) { return in - lowpass(in, cutoffHz); }

 private:
  double z_ = 0.0;
};

// State-variable filter (trapezoidal); cutoff may change every sample.
class Svf {
 public:
  struct Out {
    double low, band, high;
  };
  Out tick(double in, double cutoffHz, double q);
  double lowpass(double in, double cutoffHz, double q = 0.707) { return tick(in, cutoffHz, q).low; }
  double bandpass(double in, double cutoffHz, double q) { return tick(in, cutoffHz, q).band; }
  double highpass(double in, double cutoffHz, double q = 0.707) { return tick(in, cutoffHz, q).high; }

 private:
  double ic1_ = 0.0, ic2_ = 0.0;
};

// ---- envelopes (time t in seconds) ----

// Linear attack to 1 over `attack`, then exponential decay with time
// constant `decay`.
double percEnv(double t, double attack, double decay);
// Attack, decay to `sustain`, held until `gate`, then released over `release`.
double adsr(double t, double gate, double attack, double decay, double sustain, double release);
// Value moving exponentially from `from` to `to` over `length` (held after).
double expGlide(double t, double length, double from, double to);
// Raised-cosine fade: 0 at t <= 0, 1 at t >= length.
double smoothStep(double t, double length);

// ---- buffers ----

// Adds `src` into `dst` at sample `offset`, scaled by `gain` (dst grows).
void mixInto(Buffer& dst, const Buffer& src, int offset = 0, double gain = 1.0);
// Largest absolute sample.
double peakOf(const Buffer& b);
// Scales so that the peak is `peak` (a silent buffer is left alone).
void normalise(Buffer& b, double peak);
// Short fades at both ends so that no sound starts or stops with a click.
void declick(Buffer& b, double fadeIn = 0.002, double fadeOut = 0.01);
// Soft saturation, keeping small signals nearly linear.
void softClip(Buffer& b, double drive);

// ---- reverb: a small Schroeder room (four combs, two all-passes) ----
class Reverb {
 public:
  // `spread` shifts the delay lengths so that two reverbs make a stereo pair.
  Reverb(double roomSize, double damping, int spread);
  double tick(double in);

 private:
  struct Comb {
    std::vector<double> line;
    std::size_t pos = 0;
    double store = 0.0;
  };
  struct AllPass {
    std::vector<double> line;
    std::size_t pos = 0;
  };
  Comb combs_[4];
  AllPass allPasses_[2];
  double feedback_;
  double damping_;
};

// ---- formant voice ----

// One vowel: three formant frequencies in Hz.
struct Vowel {
  double f1, f2, f3;
};

// One stretch of a voiced syllable: the vowel reached at its end, its length
// in seconds, the pitch in Hz at its end and its loudness at its end.
struct VoicePoint {
  Vowel vowel;
  double seconds;
  double pitch;
  double level;
  double breath;  // 0 voiced .. 1 whispered (aspiration noise)
};

// Renders a voice that glides from point to point: a glottal pulse train
// (plus breath noise) through three parallel formant resonators. The first
// point is where the voice starts.
Buffer formantVoice(const std::vector<VoicePoint>& points, Rng& rng, double vibratoDepth = 0.01);

}  // namespace synth
