// Reads the description.
#include "campaign/design.h"

#include "engine/base/data.h"
#include "engine/base/sequences.h"

namespace campaign {
namespace {

// A text id, or what to do when no text has it.
void ReadText(const Data& data, std::string_view key, LocIDs& id, std::string_view mend) {
  // The id is read as plain text first, so that a wrong one can be reported with the known ids and
  // the advice in mend. Required() then does the actual reading.
  const std::string name = data.Get<std::string>(key);
  if (!ParseEnum<LocIDs>(name)) {
    data[key].FailNotAmong(name, EnumNames<LocIDs>(), fmt::format("no text has this id: {}", mend));
  }
  data.Required(key, id);
}

void ReadTheme(const Data& data, Theme& theme) {
  ReadText(data, "name", theme.name,
           "a new name is a new text, appended to loc_ids.h and texts/Loc_Strings.tsv as docs/architecture.md says");
  data.Required("grid", theme.grid);
  data.Required("shapes", theme.shapes);
  data.Required("cast", theme.cast);
  // These are the sizes that Cut() in enemy_army.cpp can make from a shape of 7x5. It drops at
  // most two columns and two rows, so any other grid would not match the rows it returns.
  data.Check(theme.grid.x >= 5 && theme.grid.x <= 7 && theme.grid.y >= 3 && theme.grid.y <= 5,
             "grids run from 5x3 to 7x5");
  data.Check(!theme.shapes.empty(), "needs a shape");
}

// A toy fills a place in an army only through a role, so a cast that lists it favours nothing. Not an error: the
// design still makes good levels, only not the ones that were meant.
void WarnOfTheUncast(const Design& design) {
  // Takes the Theme base, so one check serves both stages and challenges. It only prints, and
  // reading goes on.
  const auto warn = [&](const Theme& theme) {
    for (const Animals kind : theme.cast) {
      const auto plays = [kind](const auto& role) { return ArrayContains(role.second, kind); };
      if (std::ranges::none_of(design.roles, plays)) {
        fmt::print(stderr, "warning: {} is in the cast of {} but in no role of \"roles\", so it is never cast\n",
                   EnumName(kind), EnumName(theme.name));
      }
    }
  };
  std::ranges::for_each(design.stages, warn);
  std::ranges::for_each(design.challenges, warn);
}

}  // namespace

static void Read(const Data& data, Beat& beat) {
  data.Required("pressure", beat.pressure);
  data.Required("seconds", beat.seconds);
  // A key that is left out keeps the default from Rewards: a coin factor of 1, and no gems or
  // chests.
  data.Optional("coinFactor", beat.rewards.coinFactor);
  data.Optional("gems", beat.rewards.gems);
  data.Optional("basicChests", beat.rewards.basicChests);
  data.Optional("epicChests", beat.rewards.epicChests);
}

static void Read(const Data& data, Stage& stage) {
  ReadTheme(data, stage);
  data.Required("boss", stage.boss);
  ReadText(data, "bossName", stage.bossName,
           "a boss's title is B_Boss_Title_1 to 5 of a toy whose unit file gives "
           "\"bossTitles\" B");
  data.Check(stage.boss != Animals::Birds, "a firework would blow itself up");
}

static void Read(const Data& data, Series& series) {
  ReadTheme(data, series);
  data.Required("challenge", series.challenge);
  data.Required("file", series.file);
  data.Required("gridDistance", series.gridDistance);
  data.Required("pressure", series.pressure);
  data.Required("levels", series.levels);
  data.Required("matches", series.matches);
  data.Check(series.levels > 1, "needs two levels or more");
}

// All three keys must be given, although Opening has defaults for health and damage.
static void Read(const Data& data, Opening& level) {
  data.Required("army", level.army);
  data.Required("health", level.health);
  data.Required("damage", level.damage);
}

void Read(const Data& data, Design& design) {
  // Only the first character of a key counts. Cast() looks roles up with at() by the lower-case
  // form of a shape's letter, so each letter used in a shape needs a lower-case role here, and so
  // does the fallback 'f'.
  for (const auto& [letter, kinds] : data["roles"].Members()) Read(kinds, design.roles[letter.at(0)]);
  for (const auto& [name, rows] : data["shapes"].Members()) {
    const Shape& shape = design.shapes[name] = rows.As<Shape>();
    const auto isRow = [](const std::string& row) { return row.size() == 7; };
    // Cut() removes rows and columns by fixed positions, so it depends on this size. For a 5x3
    // grid it keeps rows 0, 2 and 4 and columns 1 to 5.
    rows.Check(shape.size() == 5 && std::ranges::all_of(shape, isRow), "expected five rows of seven");
  }
  data.Required("packToysFrom", design.packToysFrom);
  data.Required("coins", design.coins);
  data.Required("ease", design.ease);
  data.Required("crowd", design.crowd);
  data.Required("beats", design.beats);
  data.Required("opening", design.opening);
  data.Required("stages", design.stages);
  data.Required("challenges", design.challenges);
  data.Check(design.beats.size() == 10, "a stage has ten beats");
  // Has to come last, since it compares the casts of all stages and challenges with the roles.
  WarnOfTheUncast(design);
}

}  // namespace campaign
