// The description of one popup to show.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/named_enum.h"
#include "game/ui/localisation/loc_ids.h"
#include "game/ui/localisation/substrings.h"

namespace game {

NAMED_ENUM(PopupIDs, Default, Rate, VIPRewards, ChestOpen, IdleRewards, LockedAnimal, LocalNotifications, YesNo,
           NotEnoughCurrency, SellConfirmation, NewChallenge, VIPPurchase, LockedChallenge, AdWarning, LockedTree,
           WhatsNew, CurrentBonuses, AcornSources, SalePopup, OfferwallRewards, MiniStore, StableExpansion, IdleFull,
           MergeFail, MergeAll, ErrorCompensation, NewVersion, GenericReward, Credits, SaveFailed)

// PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::YesNo, .titleLocID = LocIDs::Quit,
//                                   .buttonTexts = {LocIDs::Confirm_Yes, LocIDs::Confirm_No},
//                                   .buttonCallbacks = {Bind(*this, &Menu::Quit), nullptr}});
struct PopupInfo {
  PopupIDs popupID = PopupIDs::Default;
  // None shows the literal text below instead.
  LocIDs titleLocID = LocIDs::None;
  LocIDs bodyLocID = LocIDs::None;
  // For the body.
  Substrings subStrings{};
  // An empty literal hides its label.
  std::string popupTitleText{};
  std::string popupBodyText{};
  // The name of a picture; empty hides the popup's image.
  std::string popupImage{};
  // These three go by button. With no texts the labels stay as they are.
  std::vector<LocIDs> buttonTexts{LocIDs::Confirm_Ok};
  // Every button closes the popup, after its callback if it has one.
  std::vector<engine::Action> buttonCallbacks{};
  std::vector<Substrings> buttonSubStrings{};
  // Unset takes the popup's own setting.
  std::optional<bool> showDarkenator{};
};

}  // namespace game
