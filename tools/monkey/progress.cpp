// Progress as the game holds it and as its save holds it.
#include "monkey/progress.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "game/battle/army/army_manager.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/core/save/saved_keys.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/wallet/inventory_manager.h"

namespace monkey {
namespace {

using Json = nlohmann::json;

// The saved army's form: "kind:armyID:rank" joined by "_"; an army id of -1 marks a kind without units.
std::optional<std::vector<Progress::Unit>> ReadArmy(std::string_view text) {
  std::vector<Progress::Unit> army;
  for (const std::string& piece : text.empty() ? std::vector<std::string>{} : engine::Split(text, '_')) {
    const auto fields = engine::Split(piece, ':');
    if (fields.size() != 3) return std::nullopt;
    const auto kind = engine::ParseInt(fields[0]), armyID = engine::ParseInt(fields[1]),
               rank = engine::ParseInt(fields[2]);
    if (!kind || !armyID || !rank) return std::nullopt;
    if (*armyID != -1) army.emplace_back(*kind, *armyID, *rank);
  }
  std::ranges::sort(army);
  return army;
}

std::string ArmyText(const std::vector<Progress::Unit>& army) {
  std::vector<std::string> pieces;
  for (const auto& [kind, armyID, rank] : army) pieces.push_back(fmt::format("{}:{}:{}", kind, armyID, rank));
  return fmt::to_string(fmt::join(pieces, "_"));
}

// The store looks for a key it lacks among the plain preferences, so this does too.
const Json* Saved(const Json& saved, const Json& file, const std::string& key) {
  if (saved.contains(key)) return &saved[key];
  return file.contains(key) ? &file[key] : nullptr;
}

}  // namespace

bool Progress::Between(const Progress& from, const Progress& to) const {
  const auto within = [](int value, int a, int b) { return std::min(a, b) <= value && value <= std::max(a, b); };
  std::vector<Unit> shared, either;
  std::ranges::set_intersection(from.army, to.army, std::back_inserter(shared));
  std::ranges::set_union(from.army, to.army, std::back_inserter(either));
  return within(coins, from.coins, to.coins) && within(gems, from.gems, to.gems) &&
         within(level, from.level, to.level) && std::ranges::includes(army, shared) &&
         std::ranges::includes(either, army);
}

std::string Progress::Text() const { return fmt::format("{} {} {} {}", coins, gems, level, ArmyText(army)); }

std::optional<Progress> Progress::FromText(std::string_view text) {
  const auto fields = engine::Split(text, ' ');
  if (fields.size() != 4) return std::nullopt;
  const auto coins = engine::ParseInt(fields[0]), gems = engine::ParseInt(fields[1]),
             level = engine::ParseInt(fields[2]);
  auto army = ReadArmy(fields[3]);
  if (!coins || !gems || !level || !army) return std::nullopt;
  return Progress{*coins, *gems, *level, std::move(*army)};
}

std::string Progress::Differences(const Progress& shown, const Progress& kept) {
  std::vector<std::string> found;
  const auto compare = [&](const char* what, int a, int b) {
    if (a != b) found.push_back(fmt::format("{} {} -> {}", what, a, b));
  };
  compare("coins", shown.coins, kept.coins);
  compare("gems", shown.gems, kept.gems);
  compare("level", shown.level, kept.level);
  std::vector<Progress::Unit> missing, extra;
  std::ranges::set_difference(shown.army, kept.army, std::back_inserter(missing));
  std::ranges::set_difference(kept.army, shown.army, std::back_inserter(extra));
  if (!missing.empty()) found.push_back(fmt::format("army without {}", ArmyText(missing)));
  if (!extra.empty()) found.push_back(fmt::format("army with {}", ArmyText(extra)));
  return fmt::to_string(fmt::join(found, ", "));
}

std::optional<Progress> ProgressInGame() {
  using game::MasterManager;
  if (!MasterManager::Instance() || !MasterManager::Initialized()) return std::nullopt;
  // The round's rewards count as the player's, as a quit would bank them.
  const auto banked = [](game::Currency currency) {
    const game::InventoryManager& wallet = MasterManager::InventoryManager();
    return engine::SaturatingAdd(wallet.GetAmountOfCurrency(currency), wallet.GetRewardsThisRound(currency));
  };
  Progress progress{.coins = banked(game::Currency::Coins),
                    .gems = banked(game::Currency::Gems),
                    .level = MasterManager::LevelManager().CurrentCampaignLevelIndex()};
  for (const auto& [kind, units] : MasterManager::ArmyManager().Army()) {
    for (const game::UnitContainer& unit : units) progress.army.emplace_back(kind, unit.armyID, unit.unitRank);
  }
  std::ranges::sort(progress.army);
  return progress;
}

std::optional<Progress> ProgressOnDisk(const std::filesystem::path& profile) {
  const auto text = engine::ReadFile(profile / "preferences.json");
  if (!text) return std::nullopt;
  const Json file = Json::parse(*text, nullptr, false);
  const std::string key(game::ExtendedPlayerPrefs::SavedValueKey);
  if (!file.is_object() || !file.contains(key) || !file[key].is_string()) return std::nullopt;
  const Json saved = Json::parse(file[key].get<std::string>(), nullptr, false);
  if (!saved.is_object()) return std::nullopt;

  const auto number = [&](game::SavedInts key) {
    const Json* value = Saved(saved, file, std::string(engine::EnumName(key)));
    return value && value->is_number_integer() ? value->get<int>() : 0;
  };
  const Json* army = Saved(saved, file, std::string(engine::EnumName(game::SavedStrings::ArmyInventory)));
  auto units = ReadArmy(army && army->is_string() ? army->get<std::string>() : "");
  if (!units) return std::nullopt;
  using enum game::SavedInts;
  return Progress{number(Coins), number(Gems), number(CurrentCampaignLevel), std::move(*units)};
}

}  // namespace monkey
