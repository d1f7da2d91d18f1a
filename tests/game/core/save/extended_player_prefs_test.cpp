// The saved-values store and the typed preference values over it.
#include "game/core/save/extended_player_prefs.h"

#include <gmock/gmock.h>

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

TEST_F(SavedValuesTest, OnlyASaveReachesTheDeviceAndUnknownKeysSurviveIt) {
  Prefs::DeserialisePlayerPrefs(R"({"future": {"list": [1, null]}, "big": 12345678901234})");
  Prefs::SetInt("saved", 5);
  EXPECT_EQ(Prefs::GetInt("asked", 3), 3);
  Prefs::Save();
  Prefs::SetInt("unsaved", 6);
  Reopen();
  EXPECT_EQ(Prefs::SerialisePlayerPrefs(),
            R"({"LastTimeSaved":1894708800,"big":12345678901234,"future":{"list":[1,null]},"saved":5})");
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

}  // namespace
}  // namespace game
