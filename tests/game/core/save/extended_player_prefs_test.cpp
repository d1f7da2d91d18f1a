// The saved-values store and the typed preference values over it.
#include "game/core/save/extended_player_prefs.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/temp_folder.h"
#include "game/core/save/player_prefs_value_handler.h"
#include "platform/desktop/file_preferences.h"
#include "platform/services.h"
#include "support/world_test.h"

namespace game {
namespace {

using Prefs = ExtendedPlayerPrefs;
using testing::HasSubstr;

class SavedValuesTest : public test::WorldTest {
 protected:
  SavedValuesTest() { Reopen(); }
  // As a new process would find the device.
  void Reopen() {
    if (device) device->Settle();
    device = &platform::Provide<platform::Preferences, platform::FilePreferences>(folder.Path());
    Prefs::Load();
  }

  TempFolder folder;
  platform::Preferences* device = nullptr;
};

// The write that a save asks for holds the store as it stands at the end of the frame.
TEST_F(SavedValuesTest, OnlyASaveReachesTheDeviceAndUnknownKeysSurviveIt) {
  Prefs::DeserialisePlayerPrefs(R"({"future": {"list": [1, null]}, "big": 12345678901234})");
  Prefs::SetInt("saved", 5);
  EXPECT_EQ(Prefs::GetInt("asked", 3), 3);
  Prefs::Save();
  Prefs::SetInt("later that frame", 6);
  RunFrames();
  Prefs::SetInt("unsaved", 7);
  Reopen();
  EXPECT_EQ(Prefs::SerialisePlayerPrefs(),
            R"({"LastTimeSaved":1894708800,"big":12345678901234,"future":{"list":[1,null]},)"
            R"("later that frame":6,"saved":5})");
}

TEST_F(SavedValuesTest, ConvertsWhatItCanAndTreatsTheRestAsAbsent) {
  const std::pair<const char*, int> cases[]{{"2.5", 2},  {"3.5", 4},         {"\"12\"", 12},  {"true", 1},  {"null", 0},
                                            {"[1]", -1}, {"4000000000", -1}, {"\"ten\"", -1}, {"1e300", -1}};
  for (const auto& [json, expected] : cases) {
    Prefs::DeserialisePlayerPrefs(fmt::format(R"({{"k": {}}})", json));
    EXPECT_EQ(Prefs::GetInt("k", -1), expected) << json;
  }
  Prefs::DeserialisePlayerPrefs(R"({"null": null, "number": 4})");
  EXPECT_EQ(Prefs::GetString("null", "a") + Prefs::GetString("number", "b"), "ab");
}

TEST_F(SavedValuesTest, TakesOverAPlainEntryOnlyWhenItHasNoValueOfItsOwn) {
  device->SetInt("plain", 1);
  EXPECT_TRUE(Prefs::HasKey("plain"));
  EXPECT_EQ(Prefs::GetInt("plain"), 1);
  device->SetInt("plain", 2);
  EXPECT_EQ(Prefs::GetInt("plain"), 1);
  Prefs::DeleteKey("plain");
  EXPECT_FALSE(Prefs::HasKey("plain"));
}

TEST_F(SavedValuesTest, AnUnreadableEntryIsSetAsideAndTheLastGoodOneUsed) {
  Prefs::SetInt("Coins", 40);
  Prefs::Save();
  Reopen();
  device->SetString(Prefs::SavedValueKey, "{precious but torn");
  Prefs::Load();
  EXPECT_EQ(Prefs::GetInt("Coins"), 40);
  EXPECT_THAT(ReadFile(folder.Path() / "preferences.damaged-1.json").value(), HasSubstr("precious but torn"));
}

TEST_F(SavedValuesTest, AWholeNumberThatCannotBeReadIsDamageThatTheLastGoodCopyMends) {
  for (const auto& [key, value] : {std::pair{"CurrentCampaignLevel", 290}, {"Coins", 15587}, {"Gems", 46}}) {
    Prefs::SetInt(key, value);
  }
  Prefs::Save();
  Reopen();
  const auto sound = nlohmann::json::parse(device->GetString(Prefs::SavedValueKey));
  const struct {
    const char *key, *damage;
    int expected;
  } cases[]{
      {"CurrentCampaignLevel", R"("zz")", 290},
      {"Coins", "[1]", 15587},
      {"Gems", "1e308", 46},
      {"CurrentCampaignLevel", "4000000000", 290},
      {"Coins", R"({"a": 1})", 15587},
      // The last good copy has none to give.
      {"Food", R"("zz")", -1},
  };
  for (int number = 1; const auto& [key, damage, expected] : cases) {
    SCOPED_TRACE(fmt::format("{}: {}", key, damage));
    auto damaged = sound;
    damaged[key] = nlohmann::json::parse(damage);
    std::ofstream(folder.Path() / "preferences.json") << nlohmann::json{{Prefs::SavedValueKey, damaged.dump()}};
    Reopen();
    const auto copy = folder.Path() / fmt::format("preferences.damaged-{}.json", number++);
    EXPECT_EQ(Prefs::GetInt(key, -1), expected);
    EXPECT_EQ(Prefs::GetInt(key, -1), expected);
    EXPECT_EQ(std::ranges::count_if(log, [&](const std::string& line) { return line.find(key) != line.npos; }), 1);
    EXPECT_TRUE(Logged(fmt::format("at SavedValues.{}, so it has been set aside as {}", key, copy.string())));
    EXPECT_THAT(ReadFile(copy).value(), HasSubstr(nlohmann::json(damaged.dump()).dump()));

    // Mended, the save is sound again.
    Prefs::Save();
    Reopen();
    EXPECT_EQ(Prefs::GetInt(key, -1), expected);
    log.clear();
  }
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.damaged-7.json"));
}

TEST_F(SavedValuesTest, APlainWholeNumberThatCannotBeReadIsDamageToo) {
  for (const char* name : {"preferences.json", "preferences.last-good.json"}) {
    std::ofstream(folder.Path() / name) << R"({"Coins": 40, "Gems": "12"})";
  }
  std::ofstream(folder.Path() / "preferences.json") << R"({"Coins": "zz", "Gems": "12"})";
  Reopen();
  EXPECT_EQ(Prefs::GetInt("Coins"), 40);
  EXPECT_EQ(Prefs::GetInt("Gems"), 12);
  EXPECT_TRUE(Logged("cannot be read at Coins"));
  EXPECT_THAT(ReadFile(folder.Path() / "preferences.damaged-1.json").value(), HasSubstr(R"("Coins": "zz")"));
}

TEST_F(SavedValuesTest, AMistypedImportChangesNothingButAnEmptyOneClears) {
  Prefs::SetInt("Coins", 40);
  EXPECT_FALSE(Prefs::DeserialisePlayerPrefs("{oops"));
  EXPECT_FALSE(Prefs::DeserialisePlayerPrefs("{\"deep\":" + std::string(100000, '[') + std::string(100000, ']') + "}"));
  EXPECT_EQ(Prefs::GetInt("Coins"), 40);
  EXPECT_FALSE(Prefs::DeserialisePlayerPrefs(""));
  EXPECT_FALSE(Prefs::HasKey("Coins"));
}

TEST_F(SavedValuesTest, AHandlerCachesItsValueAndIsWrittenWithTheNextSave) {
  PlayerPrefBoolValueHandler bought("bought", true);
  bought.SetValue(true);
  EXPECT_FALSE(PlayerPrefsValueHandler::SaveAllDirtyPlayerPrefs());

  PlayerPrefsValueHandler::SetBool("bought", false);
  EXPECT_EQ(bought.GetPrefValueAsString() + bought.GetCurrentValueAsString(), "TrueFalse");
  EXPECT_THROW(PlayerPrefsValueHandler::GetInt("bought", 0), std::exception);
  Prefs::Save();
  Reopen();
  EXPECT_EQ(device->GetInt("bought", -1), 0);

  PlayerPrefStringValueHandler("lost").SetValue("x");
  EXPECT_TRUE(Logged("[lost] has been destroyed before it could save itself"));
  EXPECT_FALSE(PlayerPrefsValueHandler::SaveAllDirtyPlayerPrefs());
}

// A change that no write asks for is lost to a kill; a value read from an old plain entry is not.
TEST_F(SavedValuesTest, AChangeWithNoRequestByTheEndOfItsFrameIsAFaultThatNamesIt) {
  device->SetInt("plain", 4);
  Prefs::SetInt("Coins", 40);
  Prefs::Save();
  RunFrames();
  const struct {
    const char* what;
    std::function<void()> change;
    const char* named;
  } cases[]{
      {"a saved value", [] { Prefs::SetInt("Coins", 41); }, "SavedValues.Coins"},
      {"a device key", [&] { device->SetString("Purchasing_Unconfirmed", "local-1:gems"); }, "Purchasing_Unconfirmed"},
      {"a typed value", [] { PlayerPrefsValueHandler::SetBool("bought", true); }, "bought"},
      {"a deletion", [] { Prefs::DeleteKey("Coins"); }, "SavedValues.Coins"},
      {"one asked for",
       [] {
         Prefs::SetInt("Coins", 42);
         Prefs::Save();
       },
       nullptr},
      {"a plain entry taken over", [] { EXPECT_EQ(Prefs::GetInt("plain"), 4); }, nullptr},
      {"the time of the last save", [&] { RunSeconds(2); }, nullptr},
  };
  for (const auto& [what, change, named] : cases) {
    SCOPED_TRACE(what);
    log.clear();
    change();
    RunFrames();
    const auto faults =
        std::ranges::count_if(log, [](const std::string& line) { return line.find("no request") != line.npos; });
    if (!named) {
      EXPECT_EQ(faults, 0) << testing::PrintToString(log);
      continue;
    }
    EXPECT_EQ(faults, 1);
    EXPECT_TRUE(Logged(fmt::format("Saved values changed with no request for a save: {}", named)));
    ++expectedFaults;
  }
}

}  // namespace
}  // namespace game
