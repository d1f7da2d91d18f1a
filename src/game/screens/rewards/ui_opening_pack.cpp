// The opening of card packs: pack after pack, card after card.
#include "game/screens/rewards/ui_opening_pack.h"

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/screens/collection/rarity_style.h"
#include "game/screens/collection/ui_animal_tile_collection.h"
#include "game/ui/global_icons.h"
#include "game/ui/panels/panel_manager.h"

namespace game {
namespace {

// Steps through the opened packs with a pack index and a card index, while the animator's state
// decides what a press means. Press moves the indices and starts the card's exit; clip events then
// call back into UpdateCard and CloseScreen to show what the indices now point at. The packs stay
// in the rewards manager and are read afresh on each call. Leaving goes through Skip, which
// chooses between the summary and simply closing.
const std::vector<OpenedPack>& Packs() { return MasterManager::RewardsManager().GetCardPacksOpened(); }

}  // namespace

void UI_OpeningPack::Start() {
  PanelManager::SubscribePreEnable(PanelID::OpeningPack, Bind(*this, &UI_OpeningPack::WhenEnabled));
  WhenEnabled();
}

void UI_OpeningPack::WhenEnabled() {
  currentPackIndex_ = currentCardIndex_ = 0;
  newPack_ = false;
  ShowPack();
}

const OpenedPack* UI_OpeningPack::CurrentPack() const {
  return currentPackIndex_ < Packs().size() ? &Packs()[currentPackIndex_] : nullptr;
}

// Also none for a pack that holds no cards, which hides the tile and blanks the count.
std::optional<CreditedCard> UI_OpeningPack::CurrentCard() const {
  const OpenedPack* pack = CurrentPack();
  if (!pack || currentCardIndex_ >= pack->cards.size()) return std::nullopt;
  return pack->cards[currentCardIndex_];
}

bool UI_OpeningPack::HasSeveralCards() const {
  return Packs().size() > 1 || (CurrentPack() && CurrentPack()->cards.size() > 1);
}

void UI_OpeningPack::ShowPack() {
  if (CurrentPack()) packImage->sprite = Global::globalIcons().cardPackIcons[CurrentPack()->type];
  UpdateCard();
  ac->Play("On");
}

void UI_OpeningPack::UpdateCard() {
  const auto card = CurrentCard();
  animalTile->Owner().SetActive(card.has_value());
  cardCount->text = card ? fmt::format("{}/{}", currentCardIndex_ + 1, CurrentPack()->cards.size()) : "";
  if (card) animalTile->Initialise(card->animal, 1, card->rank);
}

// Presses in states other than the two idle ones are ignored, so a quick second press can't skip a
// card in mid-motion.
void UI_OpeningPack::Press() {
  if (ac->CurrentState() == "OnIdle") return OpenPack();
  if (ac->CurrentState() != "CardIdle") return;
  if (!HasSeveralCards()) return Skip();

  // The pack can't be null here: HasSeveralCards has held, and the pack index only moves on to a
  // pack that exists.
  const bool moreInPack = currentCardIndex_ + 1 < CurrentPack()->cards.size();
  // With packs of 3 and 1 cards, leaving the third card gives 3 < 3, so no more in this pack, and
  // 1 < 2, so a new pack: the indices become 1 and 0. Leaving that pack's only card makes both
  // tests false, and CloseScreen then ends in Skip.
  newPack_ = !moreInPack && currentPackIndex_ + 1 < Packs().size();
  if (moreInPack) ++currentCardIndex_;
  if (newPack_) {
    ++currentPackIndex_;
    currentCardIndex_ = 0;
  }
  // Must be set before the exit clip ends, as both the animator's transition and CloseScreen read
  // it.
  ac->SetBool("CardsRemaining", moreInPack || newPack_);
  ac->Play("CardOut");
}

void UI_OpeningPack::OpenPack() { ac->Play("Opening"); }

void UI_OpeningPack::CloseScreen() {
  if (!ac->GetBool("CardsRemaining")) return Skip();
  // The flag is cleared as it is read, so the pack makes its entrance once. For another card of
  // the same pack nothing is done here; the animator goes on to CardIn.
  if (std::exchange(newPack_, false)) ShowPack();
}

void UI_OpeningPack::Skip() {
  if (!PanelManager::IsPanelEnabled(PanelID::OpeningPack)) return;
  // The history is left uncleared on this path because the summary reads it and clears it on
  // return.
  if (HasSeveralCards()) return PanelManager::SwitchToScreen(PanelID::OpeningPack, PanelID::TotalPacks);
  MasterManager::RewardsManager().ClearHistory();
  PanelManager::DisablePanel(PanelID::OpeningPack);
}

void UI_OpeningPack::PlayNewCardSound() const {
  if (const auto card = CurrentCard()) {
    PlayCardRevealSound(MasterManager::AnimalsContainer().GetAnimalRarity(card->animal));
  }
}

}  // namespace game
