// Showing a rank.
#include "game/screens/set_up/rank_stars.h"

#include "engine/canvas/text.h"

namespace game {

// Shows either the stars or the shield: with five stars, rank 3 lights the first three, while rank
// 6 hides them all and writes 6 on the shield.
void RankStars::Show(int rank) const {
  const bool onShield = rank > std::ssize(stars);
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(!onShield && i < rank);
  starShield->SetActive(onShield);
  if (onShield) starShieldText->text = std::to_string(rank);
}

}  // namespace game
