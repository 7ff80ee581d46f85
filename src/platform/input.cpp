// Input bookkeeping: held flags and press counts for keys and mouse buttons.
#include "platform/input.h"

#include <cstddef>

namespace plat {

void InputState::keyEvent(int code, bool down) {
  if (code < 1 || code > 255) return;
  const size_t k = size_t(code);
  if (down && !keyHeld[k]) ++keyHits[k];  // up to down only; auto-repeat is ignored
  keyHeld[k] = down ? 1 : 0;
}

void InputState::buttonEvent(int button, bool down) {
  if (button < 1 || button > 3) return;
  const size_t b = size_t(button);
  if (down && !buttonHeld[b]) ++buttonHits[b];
  buttonHeld[b] = down ? 1 : 0;
}

void InputState::consumeButtonPress(int button) {
  if (button < 1 || button > 3) return;
  const size_t b = size_t(button);
  buttonHits[b] = 0;
  buttonHeld[b] = 0;  // its release changes nothing; its next press counts
}

void InputState::clearAll() {
  clearKeys();
  clearButtons();
}

void InputState::clearKeys() {
  keyHeld.fill(0);
  keyHits.fill(0);
}

void InputState::clearButtons() {
  buttonHeld.fill(0);
  buttonHits.fill(0);
}

}  // namespace plat
