// What the game writes under each key of the saved-values store.
#include "game/core/save/saved_value_rules.h"

#include <algorithm>
#include <array>

#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animal_enums.h"
#include "game/core/global.h"
#include "game/core/save/save_manager.h"
#include "game/core/save/saved_keys.h"
#include "game/prelude.h"
#include "game/progression/levels/areas.h"

namespace game {
namespace {

using Type = SavedValueRule::Type;

// A default rule is a whole number of any int value, which kAnyWhole keeps as it is. A flag passes
// 0 and 1 alone, and a count has no upper limit but int's own. The two text rules leave the bounds
// at their defaults, since bounds are for whole numbers.
constexpr SavedValueRule kAnyWhole{}, kFlag{.least = 0, .most = 1}, kCount{.least = 0}, kText{.type = Type::Text},
    kTime{.type = Type::Time};

// What each text of the save table holds.
constexpr SavedValueRule StringRule(SavedStrings id) {
  // Without a default label, a compiler that warns of unhandled enum values can point out a new
  // key that has no case here.
  switch (id) {
    case SavedStrings::PlayerName:
      return kText;
    case SavedStrings::CurrentFormation:
      return {.type = Type::Formation};
    case SavedStrings::ArmyInventory:
      return {.type = Type::Army};
    case SavedStrings::DailyMissions:
      return {.type = Type::Missions};
    case SavedStrings::UnlockedAnimals:
    case SavedStrings::UnlockQueue:
      return {.type = Type::Kinds};
    case SavedStrings::NewAnimalQueue:
      return {.type = Type::Queue};
    case SavedStrings::BasicChestEndTime:
    case SavedStrings::EpicChestEndTime:
    case SavedStrings::DailyMissionsEndTime:
    case SavedStrings::PreviousIdleTimer:
    case SavedStrings::StoreAdStartTime:
    case SavedStrings::NextVIPRewardTime:
    case SavedStrings::LastStoreRefreshDate:
    case SavedStrings::SpinWheelRefreshTime:
      return kTime;
  }
  // A key that no case takes is held to be plain text, the loosest rule: WrittenText passes
  // whatever stands under it.
  return kText;
}

// A row of the tables below. The key is a view, so it has to point at text that lasts as long as
// the table, as a literal does. In kOthers it is the whole key, in kChallengeFields only the part
// after the underscore.
struct Named {
  std::string_view key;
  SavedValueRule rule;
};

// The keys that the managers keep in the store beside the save tables. A key added to the store needs a row here.
constexpr std::array kOthers{
    Named{"LastTimeSaved", kAnyWhole},
    // Tutorials and one-time prompts.
    Named{"Has_Seen_FoodThrow_FTUE", kFlag},
    Named{"Has_Seen_Buying_FTUE", kFlag},
    Named{"Has_Seen_Merging_FTUE", kFlag},
    Named{"Has_Seen_Chest_FTUE", kFlag},
    Named{"Has_Seen_Spin_Wheel_FTUE", kFlag},
    Named{"Has_Seen_Ad_Warning", kFlag},
    Named{"Has_Seen_Rate_Me", kFlag},
    Named{"Has_Been_Asked_For_Local_Notifs", kFlag},
    Named{"Sale_SeenVersion", kAnyWhole},
    Named{"LastSeenVersionPopup", kText},
    Named{"NumTimesSentBugReport", kCount},
    Named{"TimeOfLastBugReport", kText},
    // Purchases, ads and compensation.
    Named{"Has_Purchased_Something", kFlag},
    Named{"HasMadeAPurchase", kFlag},
    Named{"S_PurchasesRestored", kFlag},
    Named{"Store_FPP_Bought", kFlag},
    Named{"NoAds", kFlag},
    Named{"InterstitialsShownToday", kCount},
    Named{"FirstInterstitialToday", kTime},
    Named{"Offerwall_Total_Credits", kCount},
    Named{"AwaitingErrorCompensation", kFlag},
    Named{"ErrorCompensationVersion", kText},
    // What the analytics count over a lifetime.
    Named{"RewardedVideosWatched", kCount},
    Named{"BasicChestsOpened", kCount},
    Named{"EpicChestsOpened", kCount},
    Named{"AnimalsUnlocked", kCount},
    Named{"CardsBought", kCount},
    Named{"LifetimeCoins", kCount},
    Named{"LifetimeGems", kCount},
    Named{"firstPlayDateTime", kTime},
    Named{"Locale", kText},
    // The player's own, a plain device preference.
    Named{"PlayFabLoginEmail", kText},
};

// Each challenge's, after its name.
constexpr std::array kChallengeFields{
    Named{"resetTime", kTime},      Named{"timesAttempted", kCount}, Named{"currentIndex", kCount},
    Named{"hasBeenFronted", kFlag}, Named{"hasBeenViewed", kFlag},
};

// Followed by a kind's id: the highest rank that a merge has made of it.
constexpr std::string_view kLargestRankPrefix = "LargestAnimalRankAchieved_";
// Ranks count from 1, so a stored 0 breaks the rule. A higher Global::maxRank widens it by itself.
constexpr SavedValueRule kRank{.least = 1, .most = Global::maxRank};

// Takes the key apart as name, underscore, field. For a challenge named Abc, "Abc_resetTime" has
// "_" at position 3, and the text from position 4 on is looked up as "resetTime", which gives
// kTime.
std::optional<SavedValueRule> ChallengeRule(std::string_view key) {
  for (const ChallengeLevel challenge : EnumValues<ChallengeLevel>()) {
    const std::string_view name = EnumName(challenge);
    // The prefix test must come before the substr, which throws when it starts beyond the key's
    // end. A key that is just the name passes the first test, yields an empty piece in the second
    // and is skipped.
    if (challenge == ChallengeLevel::None || !key.starts_with(name) || key.substr(name.size(), 1) != "_") continue;
    const auto field = std::ranges::find(kChallengeFields, key.substr(name.size() + 1), &Named::key);
    // An unknown field does not end the search, since one challenge's name may begin another's.
    // With names A and A_B, "A_B_resetTime" fails under A as "B_resetTime" and is found under A_B.
    if (field != kChallengeFields.end()) return field->rule;
  }
  return std::nullopt;
}

}  // namespace

// Tries exact names first, then the two families whose keys are put together from parts, and the
// first match wins. A family added here also needs its loop in EveryRuledSavedKey, or its keys are
// left out of that list.
std::optional<SavedValueRule> SavedValueRuleFor(std::string_view key) {
  if (const auto id = ParseEnum<SavedInts>(key))
    return SavedValueRule{.least = LeastSaved(*id), .most = MostSaved(*id)};
  if (const auto id = ParseEnum<SavedStrings>(key)) return StringRule(*id);
  if (const auto other = std::ranges::find(kOthers, key, &Named::key); other != kOthers.end()) return other->rule;
  // What counts is that a number was read, not which one, so id 0 passes. The id is not compared
  // with the kinds in Animals.
  if (key.starts_with(kLargestRankPrefix) && ParseInt(key.substr(kLargestRankPrefix.size()))) return kRank;
  return ChallengeRule(key);
}

// Each codec's text is judged by a function of the manager named in its case, so a change to that
// function also changes what passes here.
bool WrittenText(Type type, std::string_view text) {
  switch (type) {
    case Type::Whole:
      // A whole number's key holds no text, so even "12" as text is refused.
      return false;
    case Type::Text:
      return true;
    case Type::Time:
      return text.empty() || ParseDateTime(text).has_value();
    case Type::Army:
      return SaveManager::ArmyTextReads(text);
    case Type::Formation:
      return SaveManager::FormationTextReads(text);
    case Type::Missions:
      return SaveManager::MissionsTextReads(text);
    case Type::Kinds:
      return SaveManager::KindsTextReads(text);
    case Type::Queue:
      return ArmyManager::QueueTextReads(text);
  }
  return false;
}

// Builds the keys in the forms that SavedValueRuleFor takes apart. The two must change together.
std::vector<std::string> EveryRuledSavedKey() {
  std::vector<std::string> keys;
  for (const auto name : EnumNames<SavedInts>()) keys.emplace_back(name);
  for (const auto name : EnumNames<SavedStrings>()) keys.emplace_back(name);
  for (const Named& other : kOthers) keys.emplace_back(other.key);
  for (const ChallengeLevel challenge : EnumValues<ChallengeLevel>()) {
    // ChallengeRule passes over None as well, so a key made from it would be listed without having
    // a rule.
    if (challenge == ChallengeLevel::None) continue;
    for (const Named& field : kChallengeFields) keys.push_back(fmt::format("{}_{}", EnumName(challenge), field.key));
  }
  for (const Animals kind : EnumValues<Animals>()) {
    // The kind goes in as its number, because the lookup parses an int after the prefix: a kind of
    // value 7 ends its key in "_7", not in its name.
    keys.push_back(fmt::format("{}{}", kLargestRankPrefix, static_cast<int>(kind)));
  }
  return keys;
}

}  // namespace game
