// The game's key codes (Windows virtual-key codes) and mouse buttons, named
// once for every module.
#pragma once

namespace plat::key {

constexpr int Enter = 13;
constexpr int Esc = 27;
constexpr int Space = 32;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
// Digits and letters are their characters: '0'..'9' and 'A'..'Z'.
constexpr int Digit0 = '0';
constexpr int Digit1 = '1';
constexpr int Digit2 = '2';
constexpr int Digit9 = '9';
constexpr int A = 'A';
constexpr int D = 'D';
constexpr int E = 'E';
constexpr int N = 'N';
constexpr int Q = 'Q';
constexpr int R = 'R';
constexpr int S = 'S';
constexpr int W = 'W';
constexpr int X = 'X';
constexpr int Y = 'Y';
constexpr int Z = 'Z';
// Function keys: F1 is 112, F12 is 123.
constexpr int F1 = 112;
constexpr int F2 = 113;
constexpr int F3 = 114;
constexpr int F4 = 115;
constexpr int F5 = 116;
constexpr int F6 = 117;
constexpr int F12 = 123;
constexpr int LShift = 160;
constexpr int RShift = 161;
constexpr int LCtrl = 162;
constexpr int RCtrl = 163;

}  // namespace plat::key

// Mouse buttons as MouseDown numbers them.
namespace plat::mouse {

constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 3;

}  // namespace plat::mouse
