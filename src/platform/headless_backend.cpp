// The headless backend: scripted input, recorded sounds, no window or pacing.
#include "platform/headless_backend.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/input.h"
#include "platform/keys.h"

namespace plat {

namespace {

// Pairs a script key name with the code that keyCodeFromName returns for it.
struct NamedKey {
  const char* name;
  int code;
};

// Names are matched without regard to case, so "enter", "Enter" and "ENTER" all give key::Enter;
// this table is searched before single characters, F-keys and decimal codes.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", key::Enter},   {"Esc", key::Esc},     {"Space", key::Space}, {"Left", key::Left},
    {"Up", key::Up},         {"Right", key::Right}, {"Down", key::Down},   {"LShift", key::LShift},
    {"RShift", key::RShift}, {"LCtrl", key::LCtrl}, {"RCtrl", key::RCtrl},
};

// Compares a whole name without regard to case: both strings must end together, so "Ent" or
// "Enters" never match "Enter".
bool sameName(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return i == a.size() && !b[i];
}

// A whole decimal number in [lo, hi], or false.
bool parseNumber(const std::string& s, int64_t lo, int64_t hi, int64_t& out) {
  // At most 12 characters keeps the digits at 12 or fewer, so v stays below 10^12 and cannot
  // overflow int64_t; that bound is exactly kLastScriptFrame.
  if (s.empty() || s.size() > 12) return false;
  size_t i = 0;
  bool negative = false;
  if (s[0] == '-') {
    negative = true;
    i = 1;
  }
  // A lone "-" has no digits and is refused.
  if (i == s.size()) return false;
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  // The sign is applied before the range test, so "-5" fails a range starting at 1.
  if (negative) v = -v;
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

}  // namespace

int keyCodeFromName(const std::string& name) {
  for (const NamedKey& k : kNamedKeys) {
    if (sameName(name, k.name)) return k.code;
  }
  // Single letters and digits map to their capital or digit character; "a" gives 'A'.
  if (name.size() == 1) {
    const char c = char(std::toupper(static_cast<unsigned char>(name[0])));
    if (c >= 'A' && c <= 'Z') return c;  // virtual-key codes of letters are their capitals
    if (c >= '0' && c <= '9') return c;  // and of digits their characters
  }
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
    int64_t n = 0;
    // "F5" parses 5 and gives key::F1 + 4; "F0" and "F13" fail here, and then fail the decimal
    // parse below because of the 'F', giving -1.
    if (parseNumber(name.substr(1), 1, 12, n)) return key::F1 - 1 + int(n);
  }
  int64_t code = 0;  // a decimal code (one digit alone names a digit key)
  if (name.size() >= 2 && parseNumber(name, 1, 255, code)) return int(code);
  return -1;
}

bool parseFrameNumber(const std::string& text, int64_t& frame) {
  return parseNumber(text, 1, kLastScriptFrame, frame);
}

// Events gather in a local vector and reach `out` only when every line parses, so a bad line
// leaves `out` as it was.
bool parseScript(const std::string& text, std::vector<ScriptEvent>& out, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  std::vector<ScriptEvent> events;
  while (std::getline(lines, line)) {
    ++lineNo;
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    // A blank or comment-only line adds nothing and is not an error.
    if (words.empty()) continue;

    const std::string where = "line " + std::to_string(lineNo) + ": ";
    int64_t frame = 0;
    if (!parseFrameNumber(words[0], frame)) {
      error = where + "the frame number must be a whole number from 1, not '" + words[0] + "'";
      return false;
    }
    // A line holding only a frame number gets an empty verb and falls through to the unknown-event
    // error.
    const std::string verb = words.size() > 1 ? words[1] : "";
    // The count must be exact, so extra words on a line are an error too.
    auto need = [&](size_t n, const char* form) {
      if (words.size() == n) return true;
      error = where + "expected '" + form + "'";
      return false;
    };
    ScriptEvent e;
    e.frame = frame;
    if (verb == "down" || verb == "up" || verb == "tap") {
      if (!need(3, "FRAME down|up|tap KEY")) return false;
      const int code = keyCodeFromName(words[2]);
      if (code < 0) {
        error = where + "unknown key '" + words[2] + "'";
        return false;
      }
      e.a = code;
      e.kind = verb == "up" ? ScriptEvent::KeyUp : ScriptEvent::KeyDown;
      events.push_back(e);
      if (verb == "tap") {
        e.kind = ScriptEvent::KeyUp;
        // A tap at frame 5 yields down at 5 and up at 6.
        e.frame = frame + 1;
        events.push_back(e);
      }
    } else if (verb == "mouse") {
      if (!need(4, "FRAME mouse X Y")) return false;
      int64_t x = 0, y = 0;
      if (!parseNumber(words[2], -100000, 100000, x) || !parseNumber(words[3], -100000, 100000, y)) {
        error = where + "mouse position must be two whole numbers";
        return false;
      }
      e.kind = ScriptEvent::MouseMove;
      e.a = int(x);
      e.b = int(y);
      events.push_back(e);
    } else if (verb == "button") {
      if (!need(4, "FRAME button N down|up")) return false;
      int64_t n = 0;
      if (!parseNumber(words[2], 1, 3, n)) {
        error = where + "mouse button must be 1, 2 or 3, not '" + words[2] + "'";
        return false;
      }
      if (words[3] != "down" && words[3] != "up") {
        error = where + "mouse button goes 'down' or 'up', not '" + words[3] + "'";
        return false;
      }
      e.kind = words[3] == "down" ? ScriptEvent::ButtonDown : ScriptEvent::ButtonUp;
      e.a = int(n);
      events.push_back(e);
    } else {
      error = where + "unknown event '" + verb + "' (down, up, tap, mouse or button)";
      return false;
    }
  }
  out.insert(out.end(), events.begin(), events.end());
  return true;
}

// The stable sort keeps file order within one frame, so "5 down A" then "5 up A" are applied in
// that order; next_ is reset so the whole script plays from its start.
void HeadlessBackend::setScript(std::vector<ScriptEvent> events) {
  events_ = std::move(events);
  std::stable_sort(events_.begin(), events_.end(),
                   [](const ScriptEvent& x, const ScriptEvent& y) { return x.frame < y.frame; });
  next_ = 0;
}

void HeadlessBackend::addEvent(const ScriptEvent& e) {
  // After every pending event of the same or an earlier frame.
  auto pos = std::upper_bound(events_.begin() + std::ptrdiff_t(next_), events_.end(), e,
                              [](const ScriptEvent& x, const ScriptEvent& y) { return x.frame < y.frame; });
  events_.insert(pos, e);
}

void HeadlessBackend::tap(int64_t frame, int code) {
  hold(frame, code);
  release(frame + 1, code);
}

void HeadlessBackend::hold(int64_t frame, int code) { addEvent({frame, ScriptEvent::KeyDown, code, 0}); }

void HeadlessBackend::release(int64_t frame, int code) { addEvent({frame, ScriptEvent::KeyUp, code, 0}); }

// Events already applied are dropped now and then, so a run that keeps
// adding input as it goes (the soak) holds only the events still to come.
void HeadlessBackend::dropApplied() {
  // Erasing waits for at least 4096 applied events that make up at least half the vector: with
  // next_ 5000 it erases at size 9000 but not at 12000, so each erase removes a large share.
  if (next_ < 4096 || next_ * 2 < events_.size()) return;
  events_.erase(events_.begin(), events_.begin() + std::ptrdiff_t(next_));
  next_ = 0;
}

void HeadlessBackend::present(const uint16_t* rgb565) {
  ++presented_;
  idlePolls_ = 0;
  dropApplied();
  if (onPresent) onPresent(presented_, rgb565);
}

void HeadlessBackend::pumpEvents(InputState& in) {
  bool applied = false;
  // After present N-1, presented_ is N-1, so this applies every event of frame N and earlier.
  while (next_ < events_.size() && events_[next_].frame <= presented_ + 1) {
    apply(events_[next_++], in);
    applied = true;
  }
  if (applied) return;
  // A loop that polls without showing a picture would wait for ever for the
  // next frame's events: after enough idle polls, bring the next one forward.
  if (++idlePolls_ < idlePollLimit) return;
  if (next_ >= events_.size()) throw InputExhausted{};
  apply(events_[next_++], in);
  idlePolls_ = 0;
}

// A wait takes the next event of the script at once, whatever its frame;
// the polls after it start a new idle count.
void HeadlessBackend::waitEvents(InputState& in) {
  // Unlike pumpEvents, a wait never counts idle polls: it takes the next event at once or throws.
  if (next_ >= events_.size()) throw InputExhausted{};
  apply(events_[next_++], in);
  idlePolls_ = 0;
}

bool HeadlessBackend::addSound(int32_t sound, const SoundData&, const std::string& path) {
  // The sound data is not kept; only the path is recorded, in a vector grown to hold index
  // `sound`.
  if (sound < 0) return false;
  if (soundPaths_.size() <= size_t(sound)) soundPaths_.resize(size_t(sound) + 1);
  soundPaths_[size_t(sound)] = path;
  return true;
}

void HeadlessBackend::playVoice(int32_t sound, int32_t) {
  // A handle never added is recorded with an empty path; the frame is that of the picture
  // following the play.
  const std::string path = sound >= 0 && size_t(sound) < soundPaths_.size() ? soundPaths_[size_t(sound)] : "";
  played_.push_back({presented_ + 1, sound, path});
}

void HeadlessBackend::apply(const ScriptEvent& e, InputState& in) {
  switch (e.kind) {
    case ScriptEvent::KeyDown:
      in.keyEvent(e.a, true);
      break;
    case ScriptEvent::KeyUp:
      in.keyEvent(e.a, false);
      break;
    case ScriptEvent::MouseMove:
      in.mouseMove(e.a, e.b);
      break;
    case ScriptEvent::ButtonDown:
      in.buttonEvent(e.a, true);
      break;
    case ScriptEvent::ButtonUp:
      in.buttonEvent(e.a, false);
      break;
  }
}

}  // namespace plat
