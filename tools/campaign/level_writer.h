// Writes the campaign's and the challenges' level lists.
#pragma once

#include "campaign/design.h"
#include "campaign/records.h"

namespace campaign {

// Into campaign/ and challenges/ below the folder. The catalogue says which level unlocks which toy.
void WriteLevels(const Design& design, const std::vector<LevelFit>& fits, const std::filesystem::path& folder);

}  // namespace campaign
