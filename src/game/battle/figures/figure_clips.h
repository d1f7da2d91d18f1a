// Puts a figure's animator controller together from its rig's shared one and the moves that its unit file names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "game/prelude.h"

namespace game {

struct ClipNames;

// From the "clips" section of a unit file; docs/units.md has the format.
std::shared_ptr<const AnimatorController> ReadFigureClips(const Data& clips);
// Fails on a trigger or a pose in the section that the figure's class never sets, naming the nearest it does.
void CheckClipNames(const Data& clips, const ClipNames& used);
// A boss has no perk, and swings more slowly.
std::shared_ptr<const AnimatorController> ReadBossClips(const Data& clips);
// The files below assets/ that the section takes its clips from: the rig's controller, then each move.
std::vector<std::string> ClipFiles(const Data& clips);

}  // namespace game
