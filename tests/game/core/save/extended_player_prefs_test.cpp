// The saved-values store and the typed preference values over it.
#include "game/core/save/extended_player_prefs.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/files.h"
#include "engine/base/temp_folder.h"
#include "game/core/save/player_prefs_value_handler.h"
#include "game/core/save/saved_keys.h"
#include "game/core/save/saved_value_rules.h"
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
    if (device) device->WaitForWrites();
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

// A key that the game never writes, such as a newer build's, has no rule to break: it reads as it converts.
TEST_F(SavedValuesTest, AKeyWithNoRuleReadsAsItsValueConverts) {
  const struct {
    const char* json;
    int expected;
  } cases[]{
      {"4.0", 4},   {"\"12\"", 12}, {"true", 1},  {"false", 0},        {"-3", -3},       {"2.5", 2},     {"3.5", 4},
      {"-2.5", -2}, {"null", 0},    {"[1]", -99}, {"4000000000", -99}, {"\"ten\"", -99}, {"1e300", -99},
  };
  for (const auto& [json, expected] : cases) {
    Prefs::DeserialisePlayerPrefs(fmt::format(R"({{"k": {}}})", json));
    EXPECT_EQ(Prefs::FindInt("k").value_or(-99), expected) << json;
  }
  Prefs::DeserialisePlayerPrefs(R"({"null": null, "number": 4})");
  EXPECT_EQ(Prefs::GetString("null", "a") + Prefs::GetString("number", "b"), "ab");
  EXPECT_FALSE(Logged("cannot be read"));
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
  const std::string torn = nlohmann::json{{Prefs::SavedValueKey, "{precious but torn"}}.dump();
  std::ofstream(folder.Path() / "preferences.json") << torn;
  Reopen();
  EXPECT_EQ(Prefs::GetInt("Coins"), 40);
  EXPECT_EQ(ReadFile(folder.Path() / "preferences.damaged-1.json"), torn);
}

// Through the bounds that the save tables read with.
TEST_F(SavedValuesTest, AValueThatNoSoundSaveHoldsIsDamageThatTheLastGoodCopyMends) {
  for (const auto& [key, value] : {std::pair{"CurrentCampaignLevel", 290}, {"Coins", 15587}, {"Gems", 46}}) {
    Prefs::SetInt(key, value);
  }
  Prefs::SetInt("AnimalUnlockFrontingID", 4);
  Prefs::SetInt("PrefsAcceptedLocalNotifications", 0);
  Prefs::Save();
  Reopen();
  const auto sound = nlohmann::json::parse(device->GetString(Prefs::SavedValueKey));
  const struct {
    const char *key, *damage;
    int expected;
  } cases[]{
      {"CurrentCampaignLevel", "null", 290},
      {"CurrentCampaignLevel", "-5", 290},
      {"CurrentCampaignLevel", "-2147483648", 290},
      {"CurrentCampaignLevel", R"("zz")", 290},
      {"CurrentCampaignLevel", "4000000000", 290},
      {"Coins", "null", 15587},
      {"Coins", "[1]", 15587},
      {"Coins", R"({"a": 1})", 15587},
      {"Gems", "null", 46},
      {"Gems", "1.5", 46},
      {"Gems", "1e308", 46},
      {"Gems", "true", 46},
      {"PrefsAcceptedLocalNotifications", "10", 0},
      // The last good copy has none to give.
      {"Food", R"("zz")", -99},
  };
  for (int number = 1; const auto& [key, damage, expected] : cases) {
    SCOPED_TRACE(fmt::format("{}: {}", key, damage));
    auto damaged = sound;
    damaged[key] = nlohmann::json::parse(damage);
    const std::string asWritten = nlohmann::json{{Prefs::SavedValueKey, damaged.dump()}}.dump();
    std::ofstream(folder.Path() / "preferences.json") << asWritten;
    Reopen();
    const auto copy = folder.Path() / fmt::format("preferences.damaged-{}.json", number++);
    // A save that lands before the damage is met writes over the file, but not over its copy.
    Prefs::Save();
    device->WaitForWrites();
    EXPECT_EQ(Prefs::FindInt(key).value_or(-99), expected);
    EXPECT_EQ(Prefs::FindInt(key).value_or(-99), expected);
    EXPECT_EQ(std::ranges::count_if(log, [&](const std::string& line) { return line.find(key) != line.npos; }), 1);
    EXPECT_TRUE(Logged(fmt::format("at SavedValues.{}, so it has been set aside as {}", key, copy.string())));
    EXPECT_EQ(ReadFile(copy), asWritten);

    // Mended, the save is sound again.
    Prefs::Save();
    Reopen();
    EXPECT_EQ(Prefs::FindInt(key).value_or(-99), expected);
    EXPECT_EQ(Prefs::FindInt("AnimalUnlockFrontingID"), 4);
    log.clear();
  }
  EXPECT_FALSE(
      std::filesystem::exists(folder.Path() / fmt::format("preferences.damaged-{}.json", std::size(cases) + 1)));

  // An id of none is no damage.
  Prefs::SetInt("AnimalUnlockFrontingID", -1);
  EXPECT_EQ(Prefs::FindInt("AnimalUnlockFrontingID"), -1);
}

// Over every key that the game writes, in the store and as a plain entry: each value of a type or range that the game
// never writes under it is found as the save is read, logged, kept aside as read, mended from the last good copy and
// written back.
TEST_F(SavedValuesTest, EveryKeyTakesTheLastGoodValueInPlaceOfOneThatTheGameNeverWrites) {
  using Json = nlohmann::json;
  using Type = SavedValueRule::Type;
  const std::vector<std::string> keys = EveryRuledSavedKey();
  // A text as the game writes it under a key of each type.
  const auto soundText = [](Type type, const std::string& key) -> std::string {
    switch (type) {
      case Type::Whole:
      case Type::Text:
        return "sound " + key;
      case Type::Time:
        return FormatDateTime(Clock::Now());
      case Type::Army:
        return "1:0:2_3:-1:-1";
      case Type::Formation:
        return "1:0:2:0,0:1,0";
      case Type::Missions:
        return "KillAnimals:Easy:3:False-KillSpecificAnimals:Hard:0:True:Wolf";
      case Type::Kinds:
        return "1-4";
      case Type::Queue:
        return "3,5";
    }
    return {};
  };
  Json sound = Json::object();
  for (int index = 0; const std::string& key : keys) {
    const SavedValueRule rule = SavedValueRuleFor(key).value();
    if (rule.type != Type::Whole) {
      sound[key] = soundText(rule.type, key);
      ASSERT_TRUE(WrittenText(rule.type, sound[key].get<std::string>())) << key;
      Prefs::SetString(key, sound[key]);
    } else {
      sound[key] = std::clamp(1 + index++ % 5, rule.least, rule.most);
      Prefs::SetInt(key, sound[key]);
    }
  }
  Prefs::Save();
  Reopen();

  // None for a key under which the damage is a value that the game writes.
  using Damage = std::function<std::optional<Json>(const SavedValueRule&)>;
  const auto constant = [](Json value) { return [value](const SavedValueRule&) { return std::optional(value); }; };
  const auto otherScalar = [](const SavedValueRule& rule) {
    return std::optional(rule.type == Type::Whole ? Json("12") : Json(7));
  };
  const auto below = [](const SavedValueRule& rule) {
    return std::optional(rule.type == Type::Whole ? Json(std::int64_t{rule.least} - 1) : Json(nullptr));
  };
  const auto above = [](const SavedValueRule& rule) {
    return std::optional(rule.type == Type::Whole ? Json(std::int64_t{rule.most} + 1) : Json(-1.5));
  };
  // A text of which a time's or a codec's reader makes nothing, nor a number's; any other text is the player's own.
  const auto unreadText = [](std::string text) {
    return [text](const SavedValueRule& rule) -> std::optional<Json> {
      return rule.type == Type::Text ? std::nullopt : std::optional(Json(text));
    };
  };
  const struct {
    const char* what;
    Damage damage;
    // Whether the device can hold it as a plain entry.
    bool plain;
  } damages[]{
      {"null", constant(nullptr), false},
      {"true", constant(true), false},
      {"false", constant(false), false},
      {"a fraction", constant(2.5), true},
      {"a list", constant(Json::array({1})), false},
      {"an object", constant(Json::object({{"a", 1}})), false},
      {"a scalar of another type", otherScalar, true},
      {"below the range", below, false},
      {"above the range", above, false},
      {"far out", constant(1e300), false},
      {"a text that is none of these", unreadText("zz"), true},
      {"a text that reads as nothing", unreadText("-"), true},
  };
  const auto file = folder.Path() / "preferences.json";
  for (int number = 1; const auto& [what, damage, plain] : damages) {
    for (const bool inTheStore : {true, false}) {
      if (!inTheStore && !plain) continue;
      SCOPED_TRACE(fmt::format("{}, {}", what, inTheStore ? "in the store" : "as a plain entry"));
      Json damaged = Json::object();
      std::set<std::string> undamaged;
      for (const std::string& key : keys) {
        const auto value = damage(SavedValueRuleFor(key).value());
        damaged[key] = value.value_or(sound[key]);
        if (!value) undamaged.insert(key);
      }
      const std::string asWritten = (inTheStore ? Json{{Prefs::SavedValueKey, damaged.dump()}} : damaged).dump();
      std::ofstream(file) << asWritten;
      log.clear();
      Reopen();
      const auto copy = folder.Path() / fmt::format("preferences.damaged-{}.json", number++);
      EXPECT_EQ(ReadFile(copy), asWritten);
      device->WaitForWrites();
      const Json written = Json::parse(Json::parse(ReadFile(file).value())[Prefs::SavedValueKey].get<std::string>());
      for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const std::string where = inTheStore ? fmt::format("{}.{}", Prefs::SavedValueKey, key) : key;
        if (undamaged.contains(key)) {
          EXPECT_EQ(Prefs::GetString(key), sound[key].get<std::string>());
          EXPECT_FALSE(Logged(fmt::format("at {}, so", where)));
          continue;
        }
        const auto found = written.find(key);
        ASSERT_NE(found, written.end());
        // Each write sets the time anew.
        if (key != Prefs::TimeLastSavedKey) EXPECT_EQ(*found, sound[key]);
        EXPECT_TRUE(Logged(fmt::format("at {}, so it has been set aside as {}", where, copy.string())));
      }
      // The mended save is sound: the next start finds nothing to keep aside.
      log.clear();
      Reopen();
      EXPECT_FALSE(Logged("cannot be read"));
      std::filesystem::remove(file);
      std::filesystem::copy_file(folder.Path() / "preferences.last-good.json", file);
    }
  }
}

// The device keys that are read beside the store, before it or as the player typed them, are damage of another type
// too: each takes the last good copy's entry.
TEST_F(SavedValuesTest, APlainKeyOfAnotherTypeTakesTheLastGoodEntry) {
  using Json = nlohmann::json;
  device->SetInt("CurrentLanguage", 6);
  device->SetInt("MiniFTUE_Shown_Menu/Hint", 1);
  device->SetString("PlayFabLoginEmail", "player@example.org");
  Prefs::Save();
  Reopen();
  const struct {
    const char* key;
    Json damage;
    std::function<bool()> tookTheLastGood;
  } cases[]{
      {"CurrentLanguage", "zz", [] { return PlayerPrefsValueHandler::ReadInt("CurrentLanguage", -1) == 6; }},
      {"MiniFTUE_Shown_Menu/Hint", 3,
       [] { return PlayerPrefsValueHandler::ReadBool("MiniFTUE_Shown_Menu/Hint", false); }},
      {"PlayFabLoginEmail", 7, [] { return Prefs::GetString("PlayFabLoginEmail") == "player@example.org"; }},
  };
  const auto file = folder.Path() / "preferences.json";
  const std::string sound = ReadFile(file).value();
  for (int number = 1; const auto& [key, damage, tookTheLastGood] : cases) {
    SCOPED_TRACE(key);
    Json damaged = Json::parse(sound);
    damaged[key] = damage;
    std::ofstream(file) << damaged.dump();
    log.clear();
    Reopen();
    EXPECT_TRUE(tookTheLastGood());
    const auto copy = folder.Path() / fmt::format("preferences.damaged-{}.json", number++);
    EXPECT_TRUE(Logged(fmt::format("at {}, so it has been set aside as {}", key, copy.string())));
    EXPECT_EQ(ReadFile(copy), damaged.dump());
    device->WaitForWrites();
    std::filesystem::copy_file(folder.Path() / "preferences.last-good.json", file,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

// With no last good copy, a value that the game never writes is still damage, and reads as it converts if the game
// could have written that, or else as absent.
TEST_F(SavedValuesTest, WithNoLastGoodCopyDamageReadsAsItConverts) {
  const struct {
    const char *key, *damage;
    std::optional<int> expected;
  } cases[]{
      {"Gems", "2.5", 2},
      {"Gems", "3.5", 4},
      {"Gems", "true", 1},
      {"Gems", "false", 0},
      {"Gems", "null", 0},
      {"Gems", "-5", {}},
      {"Gems", R"("zz")", {}},
      {"Gems", R"("12")", 12},
      {"SoundEnabled", "10", {}},
      {"SoundEnabled", "0.4", 0},
      {"CurrentDamageNerf", "3", {}},
      {"Gems", "1e300", {}},
  };
  const auto file = folder.Path() / "preferences.json";
  for (const auto& [key, damage, expected] : cases) {
    SCOPED_TRACE(fmt::format("{}: {}", key, damage));
    device->WaitForWrites();
    std::filesystem::remove(folder.Path() / "preferences.last-good.json");
    const std::string asWritten =
        nlohmann::json{{Prefs::SavedValueKey, fmt::format(R"({{"{}": {}}})", key, damage)}}.dump();
    std::ofstream(file) << asWritten;
    log.clear();
    Reopen();
    EXPECT_EQ(Prefs::FindInt(key), expected);
    EXPECT_TRUE(Logged(fmt::format("cannot be read at SavedValues.{}", key)));
    device->WaitForWrites();
    EXPECT_EQ(Prefs::DeserialiseToDictionary(
                  nlohmann::json::parse(ReadFile(file).value())[Prefs::SavedValueKey].get<std::string>())
                  ->contains(key),
              expected.has_value());
  }
  // A text key has no reading of another type.
  device->WaitForWrites();
  std::filesystem::remove(folder.Path() / "preferences.last-good.json");
  std::ofstream(file) << nlohmann::json{{Prefs::SavedValueKey, R"({"ArmyInventory": 5})"}}.dump();
  Reopen();
  EXPECT_EQ(Prefs::FindString("ArmyInventory"), std::nullopt);
  EXPECT_TRUE(Logged("cannot be read at SavedValues.ArmyInventory"));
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
    // What the fault tells a newcomer to call.
    const char* fix = nullptr;
  } cases[]{
      {"a saved value", [] { Prefs::SetInt("Coins", 41); }, "SavedValues.Coins", "SaveManager::RequestSave()"},
      {"a device key", [&] { device->SetString("Purchasing_Unconfirmed", "local-1:gems"); }, "Purchasing_Unconfirmed",
       "Preferences::RequestWrite()"},
      {"a typed value", [] { PlayerPrefsValueHandler::SetBool("bought", true); }, "bought",
       "Preferences::RequestWrite()"},
      {"a deletion", [] { Prefs::DeleteKey("Coins"); }, "SavedValues.Coins", "SaveManager::RequestSave()"},
      {"one asked for",
       [] {
         Prefs::SetInt("Coins", 42);
         Prefs::Save();
       },
       nullptr},
      {"a plain entry taken over", [] { EXPECT_EQ(Prefs::GetInt("plain"), 4); }, nullptr},
      {"a default that a getter took",
       [] {
         Prefs::SetInt("fresh", 1);
         Prefs::TookDefault("fresh");
       },
       nullptr},
      {"that default changed", [] { Prefs::SetInt("fresh", 2); }, "SavedValues.fresh", "SaveManager::RequestSave()"},
      {"the time of the last save", [&] { RunSeconds(2); }, nullptr},
  };
  for (const auto& [what, change, named, fix] : cases) {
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
    EXPECT_TRUE(
        Logged(fmt::format("Saved values changed with no request for a save: {}, in a frame of the scene", named)));
    EXPECT_TRUE(Logged(fmt::format("with no button tapped. Once the change is whole, call {}", fix)));
    ++expectedFaults;
  }
}

}  // namespace
}  // namespace game
