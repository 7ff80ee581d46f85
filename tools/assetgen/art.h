// The pictures of the game folder and the modules that draw them.
//
// Each module appends its finished pictures to an ArtSet; main writes them
// (or renders them onto contact sheets). Paths are relative to the game
// folder and use "/" as separator.
#pragma once

#include <string>
#include <vector>

#include "draw.h"

namespace art {

struct Picture {
  std::string path;  // e.g. "sprites/qd1.png"
  Canvas image;      // the whole file: one frame, or a sheet of frames
  int frameW = 0;    // frame size and count as the game loads them
  int frameH = 0;
  int frames = 1;
};
using ArtSet = std::vector<Picture>;

// Adds a one-frame picture.
void addSingle(ArtSet& set, const std::string& path, Canvas image);
// Adds a sheet: 64-frame sheets as 8 x 8 frames, every other sheet as one row.
void addSheet(ArtSet& set, const std::string& path, const std::vector<Canvas>& frames);

// Hero pictures qd1..qd34 (48 x 88; feet on row 83, body x 15..33).
void addHero(ArtSet& set);
// Tile sheets of every world (tab1*.png); frames 0..21 walls, 22..63 backdrop.
void addTiles(ArtSet& set);
// Object sheets (2plane*.png).
void addObjects(ArtSet& set);
// Occupant sheets (tab4*.png).
void addOccupants(ArtSet& set);
// Foreground sheet (tab5.png).
void addForeground(ArtSet& set);
// Shots, explosion, monster bullets, cannon shell.
void addWeapons(ArtSet& set);
// Gauges, chip icon, checkpoint mark, black tile.
void addHud(ArtSet& set);
// Titles, loading pictures, saved-game note, quit questions, tile pattern.
void addScreens(ArtSet& set);
// Editor toolbar, pointer sheet, grid square.
void addEditorArt(ArtSet& set);

// The hero picture size.
constexpr int kHeroW = 48;
constexpr int kHeroH = 88;

}  // namespace art
