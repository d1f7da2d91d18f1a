// The start to the title, which reads and checks every record and name, and a veteran's save.
#include <benchmark/benchmark.h>

#include "engine/base/assets.h"
#include "engine/base/temp_folder.h"
#include "game/core/master_manager.h"
#include "game/core/save/save_manager.h"
#include "game/scenes/name_check.h"
#include "playtest/player.h"

namespace {

using namespace game;

std::filesystem::path Profiles() {
  return std::filesystem::canonical(Assets::Root()).parent_path() / "tests/play/profiles";
}

// A fresh profile from the loading scene to the title, as a new player's first start, who accepts the consent sheet.
// The world's teardown is left out.
void StartToTitle(benchmark::State& state) {
  for ([[maybe_unused]] const auto iteration : state) {
    const TempFolder profile;
    std::optional<playtest::Player> player(std::in_place,
                                           playtest::PlayerOptions{.launch = {.profile = profile.Path()}});
    player->Until("Consent", 20);
    player->Tap("Consent/Accept");
    player->Until("Splash", 20);
    state.PauseTiming();
    player.reset();
    state.ResumeTiming();
  }
}

// The start's check of every picture, sound and bone that the code and the records name, on the records it has read.
void NameCheck(benchmark::State& state) {
  const TempFolder profile;
  playtest::Player player({.launch = {.profile = profile.Path()}});
  player.Until("Consent", 20);
  for ([[maybe_unused]] const auto iteration : state) CheckNames();
}

// A player past level 290 with a hundred toys: the tables' copy into the store, its serialisation and the durable write
// of the save and its last good copy, on this machine's disk.
void VeteranSave(benchmark::State& state) {
  const TempFolder profile;
  std::filesystem::copy(Profiles() / "late_player", profile.Path());
  playtest::Player player({.launch = {.profile = profile.Path()}});
  player.FinishLoading();
  SaveManager& saves = MasterManager::SaveManager();
  int coins = saves.GetInt(SavedInts::Coins);
  for ([[maybe_unused]] const auto iteration : state) {
    // A change, so that every write has something new to hold.
    saves.SetInt(SavedInts::Coins, ++coins);
    if (!saves.SaveAndWait()) return state.SkipWithError("the save did not reach the disk");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(profile.Path() / "preferences.json"));
}

BENCHMARK(StartToTitle)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(NameCheck)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(VeteranSave)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
