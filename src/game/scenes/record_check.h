// Reads every record under assets/ as the game starts, so that a bad one stops it there rather than where play first
// needs it.
#pragma once

namespace game {

// Fails with the file, the key and the reason. Art is still built when it is first shown, and only its records are
// read here; those that the game keeps for the run stay read, so the check costs little more than the start did.
void CheckRecords();

}  // namespace game
