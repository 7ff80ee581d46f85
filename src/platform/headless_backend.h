// The headless backend: no window, no pacing, no audio device. Input comes
// from a script of per-frame events, every presented frame can be inspected,
// and every PlaySound is recorded with its frame. Used by tests and tools.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace plat {

// One scripted input event. Frame N is the N-th shown picture (present) of
// the run; its events arrive after present N-1, before the next input query.
struct ScriptEvent {
  enum Kind { KeyDown, KeyUp, MouseMove, ButtonDown, ButtonUp };
  int64_t frame = 1;
  Kind kind = KeyDown;
  int a = 0;  // key code, button number or mouse x
  int b = 0;  // mouse y
};

// Thrown when the game waits for input (WaitKey, WaitMouse, WaitInput, or a
// loop that polls without presenting) and the script has nothing more to give.
struct InputExhausted {};

// Parses script text: "FRAME down KEY", "FRAME up KEY", "FRAME tap KEY",
// "FRAME mouse X Y", "FRAME button N down|up"; "#" starts a comment.
// KEY is a decimal virtual-key code or a name (Enter, Esc, Space, Left, Up,
// Right, Down, LShift, RShift, LCtrl, RCtrl, F1..F12, A..Z, 0..9).
// Returns false and fills `error` (with the line number) on a bad line.
bool parseScript(const std::string& text, std::vector<ScriptEvent>& out, std::string& error);
// The last frame a script (or the replay tool) may name.
inline constexpr int64_t kLastScriptFrame = INT64_C(999999999999);
// A frame number as a script writes it: a whole decimal number from 1 to
// kLastScriptFrame, digits only. False for anything else.
bool parseFrameNumber(const std::string& text, int64_t& frame);
// The virtual-key code of a key name, or -1.
int keyCodeFromName(const std::string& name);

class HeadlessBackend : public Backend {
 public:
  struct PlayedSound {
    int64_t frame;  // the frame whose picture follows the play
    int32_t sound;
    std::string path;
  };

  // Script events; they need not be sorted (a stable sort by frame is done).
  void setScript(std::vector<ScriptEvent> events);
  void addEvent(const ScriptEvent& e);
  // Shorthands: down before `frame`, up before `frame + 1`.
  void tap(int64_t frame, int code);
  void hold(int64_t frame, int code);     // key goes down before `frame`
  void release(int64_t frame, int code);  // key goes up before `frame`

  bool open(std::string&) override { return true; }
  void hideCursor() override {}
  void present(const uint16_t* rgb565) override;
  void pumpEvents(InputState& in) override;
  void waitEvents(InputState& in) override;
  bool addSound(int32_t sound, const SoundData& data, const std::string& path) override;
  void playVoice(int32_t sound, int32_t channel) override;
  void stopVoice(int32_t) override {}

  int64_t presented() const { return presented_; }
  const std::vector<PlayedSound>& played() const { return played_; }
  // Forgets the sounds recorded so far (a long run that never reads them).
  void clearPlayed() { played_.clear(); }
  bool scriptDone() const { return next_ >= events_.size(); }
  // Called after every present with the frame number and the picture.
  std::function<void(int64_t frame, const uint16_t* rgb565)> onPresent;
  // Polls without a present (or a wait) before the next scripted event is
  // pulled forward: a loop that only polls must not hang. The game's own
  // waiting screens wait (waitEvents) instead.
  int idlePollLimit = 1000;

 private:
  void apply(const ScriptEvent& e, InputState& in);
  void dropApplied();
  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
  int64_t presented_ = 0;
  int idlePolls_ = 0;
  std::vector<std::string> soundPaths_;  // index = sound handle
  std::vector<PlayedSound> played_;
};

}  // namespace plat
