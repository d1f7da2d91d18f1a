// Checks, as the game starts, that every picture, sprite, sound and bone that the code or a record names is one the
// assets define, and that every sound's category is one the code knows: otherwise the wheel or the store would fail
// when opened, a battle at its first frame, a sound would be silent or out of the settings' reach, a move would not
// move.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {

// A name and where it is used: the file, and the key in it if a record gives it, that a refusal begins with, and
// what the refusal says.
struct NameUse {
  std::string name, where, reason;
};

// A bone that a clip's track moves, and the rigs of the models that play the clip, one of which must have it.
struct TrackUse {
  std::string bone, where;
  std::set<std::string, std::less<>> rigs;
};

struct UsedNames {
  // Sprites are below assets/sprites, pictures below assets/art; categories are those that the sound files give.
  std::vector<NameUse> pictures, sprites, sounds, categories;
  std::vector<TrackUse> tracks;
};

struct DefinedNames {
  // Below their folders, without the file type.
  std::set<std::string, std::less<>> pictures, sprites, sounds, categories;
  std::map<std::string, std::vector<std::string>, std::less<>> rigBones;
};

// From the code's lists and the records that the start has read, so it reads no file of its own.
UsedNames NamesInUse();
// The pictures under assets/art, the sprites, the sounds read, the code's sound categories, and the bones of each rig
// in use.
DefinedNames NamesDefined(const UsedNames& used);
// Refuses the first name that is not defined, with the nearest ones that are.
void CheckNames(const UsedNames& used, const DefinedNames& defined);
// All three.
void CheckNames();

}  // namespace game
