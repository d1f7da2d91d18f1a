// Reads every file under assets/ as the game starts, so that a bad one stops it there rather than where play first
// needs it.
#pragma once

#include <string_view>

namespace game {

// Fails with the file, the key and the reason, and on a file that no reader takes. Art is still built and rasterised
// when it is first shown, and only its records and the markup of its pictures are read here; those that the game keeps
// for the run, the tables among them, stay read, so the check costs little more than the start did.
void CheckRecords();
// The one file, through the reader that CheckRecords gives it.
void CheckRecord(std::string_view path);

}  // namespace game
