// Showing a rank.
#include "game/ui/widgets/stars_container.h"

#include "engine/canvas/text.h"

namespace game {

// Lights one star per rank, or swaps them all for a numbered shield above that: with five stars,
// at rank 6.
void StarsContainer::UpdateStars(int rank) {
  currentRank_ = rank;
  const bool onShield = rank > std::ssize(stars);
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(!onShield && i < rank);
  starShield->SetActive(onShield);
  if (onShield) starShieldText->text = std::to_string(rank);
}

}  // namespace game
