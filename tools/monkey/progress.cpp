// Progress as the game holds it and as its save holds it.
#include "monkey/progress.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <type_traits>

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

// The saved formation's form: "unitID:armyID:rank:anchorX,anchorY:pivotX,pivotY" joined by "-".
std::optional<std::vector<Progress::Place>> ReadFormation(std::string_view text) {
  std::vector<Progress::Place> places;
  for (const std::string& piece : text.empty() ? std::vector<std::string>{} : engine::Split(text, '-')) {
    const auto fields = engine::Split(piece, ':');
    if (fields.size() != 5) return std::nullopt;
    const auto pivot = engine::Split(fields[4], ',');
    if (pivot.size() != 2) return std::nullopt;
    const auto armyID = engine::ParseInt(fields[1]), x = engine::ParseInt(pivot[0]), y = engine::ParseInt(pivot[1]);
    if (!armyID || !x || !y) return std::nullopt;
    places.emplace_back(*armyID, *x, *y);
  }
  std::ranges::sort(places);
  return places;
}

// "armyID@x,y" joined by "_", or "." for an empty field, so that the line keeps its fields.
std::string FormationText(const std::vector<Progress::Place>& places) {
  std::vector<std::string> pieces;
  for (const auto& [armyID, x, y] : places) pieces.push_back(fmt::format("{}@{},{}", armyID, x, y));
  return pieces.empty() ? "." : fmt::to_string(fmt::join(pieces, "_"));
}

std::optional<std::vector<Progress::Place>> ReadFormationText(std::string_view text) {
  std::vector<Progress::Place> places;
  if (text == ".") return places;
  for (const std::string& piece : engine::Split(text, '_')) {
    const auto at = engine::Split(piece, '@');
    if (at.size() != 2) return std::nullopt;
    const auto tile = engine::Split(at[1], ',');
    if (tile.size() != 2) return std::nullopt;
    const auto armyID = engine::ParseInt(at[0]), x = engine::ParseInt(tile[0]), y = engine::ParseInt(tile[1]);
    if (!armyID || !x || !y) return std::nullopt;
    places.emplace_back(*armyID, *x, *y);
  }
  return places;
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
  const auto between = [](const auto& value, const auto& a, const auto& b) {
    std::remove_cvref_t<decltype(value)> shared, either;
    std::ranges::set_intersection(a, b, std::back_inserter(shared));
    std::ranges::set_union(a, b, std::back_inserter(either));
    return std::ranges::includes(value, shared) && std::ranges::includes(either, value);
  };
  return within(coins, from.coins, to.coins) && within(gems, from.gems, to.gems) &&
         within(level, from.level, to.level) && between(army, from.army, to.army) &&
         between(formation, from.formation, to.formation);
}

std::string Progress::Text() const {
  return fmt::format("{} {} {} {} {}", coins, gems, level, ArmyText(army), FormationText(formation));
}

std::optional<Progress> Progress::FromText(std::string_view text) {
  const auto fields = engine::Split(text, ' ');
  if (fields.size() != 5) return std::nullopt;
  const auto coins = engine::ParseInt(fields[0]), gems = engine::ParseInt(fields[1]),
             level = engine::ParseInt(fields[2]);
  auto army = ReadArmy(fields[3]);
  auto formation = ReadFormationText(fields[4]);
  if (!coins || !gems || !level || !army || !formation) return std::nullopt;
  return Progress{*coins, *gems, *level, std::move(*army), std::move(*formation)};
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
  std::vector<Progress::Place> gone, added;
  std::ranges::set_difference(shown.formation, kept.formation, std::back_inserter(gone));
  std::ranges::set_difference(kept.formation, shown.formation, std::back_inserter(added));
  if (!gone.empty()) found.push_back(fmt::format("field without {}", FormationText(gone)));
  if (!added.empty()) found.push_back(fmt::format("field with {}", FormationText(added)));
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
  for (const game::UnitLoccationContainer& record : MasterManager::ArmyManager().CurrentFormation()) {
    progress.formation.emplace_back(record.armyID, record.pivotTile.x, record.pivotTile.y);
  }
  std::ranges::sort(progress.formation);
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
  const Json* formation = Saved(saved, file, std::string(engine::EnumName(game::SavedStrings::CurrentFormation)));
  auto places = ReadFormation(formation && formation->is_string() ? formation->get<std::string>() : "");
  if (!places) return std::nullopt;
  using enum game::SavedInts;
  return Progress{number(Coins), number(Gems), number(CurrentCampaignLevel), std::move(*units), std::move(*places)};
}

}  // namespace monkey
