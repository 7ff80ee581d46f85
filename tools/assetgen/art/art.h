// The pictures of the game folder and the modules that draw them.
//
// Each module appends its finished pictures to an ArtSet, each under its
// entry in the asset manifest; main checks the set against the manifest and
// writes it (or renders it onto contact sheets). Paths are relative to the
// game folder and use "/" as separator.
#pragma once

#include <string>
#include <vector>

#include "assets/asset_manifest.h"
#include "draw.h"

namespace art {

struct Picture {
  std::string path;  // e.g. "sprites/qd1.png"
  Canvas image;      // the whole file: one frame, or a sheet of frames
  int frameW = 0;    // frame size and count as drawn
  int frameH = 0;
  int frames = 1;
};
using ArtSet = std::vector<Picture>;

// Every picture of the game, drawn: the modules below in turn.
ArtSet drawEverything();

// Adds a one-frame picture.
void addSingle(ArtSet& set, const assets::Picture& file, Canvas image);
// Adds a sheet: 64-frame sheets as 8 x 8 frames, every other sheet as one row.
void addSheet(ArtSet& set, const assets::Picture& file, const std::vector<Canvas>& frames);
// The drawn picture of a manifest entry; an empty picture when it is not drawn (yet).
const Picture& find(const ArtSet& set, const assets::Picture& file);
// Frame k of a drawn picture (a blank 48 x 48 frame of an empty picture).
Canvas frameOf(const Picture& p, int k);
// True when the set holds every picture of the manifest once, each with its
// listed frame size and count, and nothing else; else false with `error`
// naming the first picture that differs.
bool matchesManifest(const ArtSet& set, std::string& error);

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
constexpr int kHeroW = assets::kHeroW;
constexpr int kHeroH = assets::kHeroH;

}  // namespace art
