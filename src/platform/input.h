// Input bookkeeping shared by both backends: held flags and hit counts for
// key codes 1..255 (Windows virtual-key codes) and mouse buttons 1..3.
#pragma once

#include <array>
#include <cstdint>

namespace plat {

struct InputState {
  std::array<uint8_t, 256> keyHeld{};
  std::array<int32_t, 256> keyHits{};
  std::array<uint8_t, 4> buttonHeld{};  // 1 left, 2 right, 3 middle
  std::array<int32_t, 4> buttonHits{};
  int mouseX = 320;
  int mouseY = 240;

  // A press counts when the key goes from up to down; auto-repeat never counts.
  void keyEvent(int code, bool down);
  void buttonEvent(int button, bool down);
  void mouseMove(int x, int y) {
    mouseX = x;
    mouseY = y;
  }
  // The press that ended a wait for the mouse is consumed: its count goes
  // back to 0 and the button reads as up until it is released and pressed
  // again, so a click of any length ends one wait and nothing after it.
  void consumeButtonPress(int button);
  // Focus lost or regained: every held flag and hit count is cleared.
  void clearAll();
  void clearKeys();
  void clearButtons();
};

}  // namespace plat
