// The opening of a chest, and its cards one at a time.
#include "game/screens/rewards/ui_reward_screen.h"

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "game/art/sound_names.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/screens/collection/rarity_style.h"
#include "game/screens/collection/ui_animal_tile_collection.h"
#include "game/ui/global_icons.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"

namespace game {
namespace {

// Runs a chest's opening: WhenEnabled takes the last chest's contents and resets the stage, and
// Press then opens the chest, deals the next card or leaves, depending on the animator's state.
// Clip events call UpdateCard and the sound methods, so the card and its sound follow the
// animation and not the press. Both tables here are indexed by chest type and must keep the order
// of ChestTypes.
constexpr EnumArray<ChestTypes, LocIDs> kChestNames{LocIDs::Basic_Chest, LocIDs::Epic_Chest, LocIDs::StoreChest_Puppy,
                                                    LocIDs::StoreChest_Beast, LocIDs::StoreChest_Kingdom};
constexpr EnumArray<ChestTypes, SoundName> kChestSounds{"UI_OpenChestBasic", "UI_OpenChestEpic", "UI_OpenChestBasic",
                                                        "UI_OpenChestEpic", "UI_OpenChestLegendary"};

}  // namespace

void UI_RewardScreen::Start() {
  PanelManager::SubscribePreEnable(PanelID::Unlock, Bind(*this, &UI_RewardScreen::WhenEnabled));
  WhenEnabled();
}

void UI_RewardScreen::WhenEnabled() {
  // The contents are taken into the screen's own fields, and the later steps work from those.
  const auto& chest = MasterManager::RewardsManager().GetLastChestOpened();
  type_ = chest.type;
  ids_ = chest.animals;
  rank_ = chest.rank;
  currentIndex_ = 0;
  UpdateCard();
  animalTile->Owner().SetActive(!ids_.empty());
  headerText->SetNewLocID(kChestNames[type_]);
  // One card offers Claim, several offer Skip and Next, and an empty chest shows neither.
  claimButton->SetActive(ids_.size() == 1);
  skipButton->SetActive(ids_.size() > 1);
  chestImage->sprite = Global::globalIcons().rewardsChestIcons[type_];
  chestImageBack->sprite = Global::globalIcons().rewardsChestBackIcons[type_];
  ac->Play("Closed");
}

void UI_RewardScreen::Press() {
  const std::string_view state = ac->CurrentState();
  if (state == "Closed") return OpenChest();
  // A press is also taken while a further card is still rising, so the player can hurry through a
  // long chest.
  if (state != "OpenedIdle" && state != "OpeningAnother") return;
  // With 3 cards the index goes 0, 1, 2, and the next press finds 2 + 1 >= 3 and leaves. An empty
  // chest leaves at once, as 1 >= 0.
  if (currentIndex_ + 1 >= ids_.size()) return Skip();
  ++currentIndex_;
  // The index has to move first, because the clip's "Card" event at its start reads it.
  ac->Play("OpeningAnother");
}

void UI_RewardScreen::OpenChest() { ac->Play("Opening"); }

void UI_RewardScreen::Skip() {
  Audio::Stop("UI_ChestShimmer");
  const bool summary = ids_.size() > 1;
  // Or the card would turn up again in the next pack's summary.
  if (!summary) MasterManager::RewardsManager().ClearHistory();
  PanelManager::SwitchToScreen(PanelID::Unlock, summary ? PanelID::TotalPacks : PanelID::MainMenu);
}

void UI_RewardScreen::UpdateCard() {
  if (!ids_.empty()) animalTile->Initialise(ids_[currentIndex_], 1, rank_);
}

// Runs at the start of the opening clip, ahead of the first "Card" event, so the flag is set by
// the time PlayNewCardSound tests it.
void UI_RewardScreen::PlayChestSound() {
  firstCard_ = true;
  Audio::Play(kChestSounds[type_]);
  StopCardRevealSounds();
}

void UI_RewardScreen::PlayNewCardSound() {
  // The exchange comes first so that the flag is used up even when the chest holds no cards.
  if (std::exchange(firstCard_, false) || ids_.empty()) return;
  PlayCardRevealSound(MasterManager::AnimalsContainer().GetAnimalRarity(ids_[currentIndex_]));
}

}  // namespace game
