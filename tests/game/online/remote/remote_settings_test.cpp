// Remote settings and A/B values, as read from a profile's remote.json.
#include <fstream>

#include "engine/base/temp_folder.h"
#include "game/online/remote/ab_testing_manager.h"
#include "game/online/remote/remote_settings_manager.h"
#include "platform/desktop/file_remote_config.h"
#include "platform/services.h"
#include "support/world_test.h"

namespace game {
namespace {

using Remote = RemoteSettingsManager;

// Runs the settings and A/B managers against a real remote.json in a temporary folder. Start
// writes the file, provides the file-backed config and only then creates the two manager objects,
// so it has to come before any Publish, which rewrites the same file and fetches again. Both run
// frames before returning, so that a test can read the outcome at once through the static getters.
// Messages are checked in the log, which keeps growing through a test, so a count covers every
// fetch made so far.
class RemoteSettingsTest : public test::WorldTest {
 protected:
  void Start(std::string_view json) {
    // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
    // the file closed before the config can read it.
    std::ofstream(file_) << json;
    platform::Provide<platform::RemoteConfig, platform::FileRemoteConfig>(file_);
    CreateObject("Remote").Add<RemoteSettingsManager>();
    CreateObject("Tests").Add<ABTestingManager>();
    RunFrames();
  }
  void Publish(std::string_view json) {
    // Opening the stream truncates the file, so nothing of the previous text is left behind a
    // shorter one.
    std::ofstream(file_) << json;
    platform::Service<platform::RemoteConfig>().Fetch();
    RunFrames();
  }
  // Counts log lines that contain the text, not occurrences: a line holding it twice still counts
  // as one.
  long Times(std::string_view text) const {
    return std::ranges::count_if(log, [text](const std::string& line) { return line.find(text) != line.npos; });
  }

 private:
  // Must stay above file_, whose initializer calls folder_.Path(); members are initialized in the
  // order of their declaration.
  TempFolder folder_;
  std::filesystem::path file_ = folder_.Path() / "remote.json";
};

TEST_F(RemoteSettingsTest, AWrongTypeLeavesTheDefault) {
  Start(R"({"InterstitialAdsPerDay": "2", "BannerAdsOn": 1, "adsTimer": 30, "BannerAdsLevelUnlock": 7,
            "StoreAdRewardBase": 99999999999})");
  EXPECT_TRUE(Logged("InterstitialAdsPerDay holds a value of the wrong type"));
  EXPECT_EQ(Remote::GetInt("InterstitialAdsPerDay"), 5);
  EXPECT_FALSE(Remote::GetBool("BannerAdsOn"));
  // A whole number is accepted for a float key, so 30 is not a wrong type, unlike the quoted "2"
  // for an int or the 1 for a bool above.
  EXPECT_EQ(Remote::GetFloat("adsTimer"), 30);
  EXPECT_EQ(Remote::GetInt("BannerAdsLevelUnlock"), 7);
  // 99999999999 is beyond 2147483647, the largest 32-bit int. It is refused rather than wrapped or
  // clamped, and 2500 stays.
  EXPECT_TRUE(Logged("remote.json: /StoreAdRewardBase: the number is too large, so its default holds"));
  EXPECT_EQ(Remote::GetInt("StoreAdRewardBase"), 2500);

  // The key exists and holds the int 7, but a lookup goes by type as well as by name: asked for as
  // a bool it yields false and a message.
  EXPECT_FALSE(Remote::GetBool("BannerAdsLevelUnlock"));
  EXPECT_TRUE(Logged("Could not find bool value for BannerAdsLevelUnlock"));
}

TEST_F(RemoteSettingsTest, AFileThatDoesNotParseSaysWhyAndLeavesEveryDefault) {
  // The 64 lists sit inside the outer object, which makes 65 levels, one above the limit. The
  // brackets balance, so depth is the only reason to refuse this text.
  const std::string deep = R"({"InterstitialAdsPerDay": 2, "a": )" + std::string(64, '[') + std::string(64, ']') + "}";
  const std::pair<std::string, const char*> cases[] = {
      {R"({"InterstitialAdsPerDay": 2,)", "syntax error while parsing object key"},
      {deep, "remote.json: lists and objects nest deeper than 64, so the defaults hold"},
      {R"([{"InterstitialAdsPerDay": 2}])", "remote.json: /: expected an object, so the defaults hold"},
  };
  Start("{}");
  for (const auto& [text, why] : cases) {
    SCOPED_TRACE(why);
    // A good value of 3 goes first in each round. The 5 expected below then proves a return to the
    // default: 3 would mean that the last good value was kept, 2 that part of the refused text was
    // read.
    Publish(R"({"InterstitialAdsPerDay": 3})");
    ASSERT_EQ(Remote::GetInt("InterstitialAdsPerDay"), 3);
    Publish(text);
    Publish(text);
    EXPECT_EQ(Times(why), 1) << "A text told of is not told of again at the next fetch";
    EXPECT_EQ(Remote::GetInt("InterstitialAdsPerDay"), 5);
  }
  // The deep text also holds the key "a", which would have been reported as unknown had its keys
  // been looked at.
  EXPECT_FALSE(Logged("is no key")) << "Nothing of a refused file is read";
}

// Operators may add keys for a newer build, so an unknown one stops nothing; it may also be a misspelling.
TEST_F(RemoteSettingsTest, AnUnknownKeyIsPassedOverAndToldOfOnceWithTheNearestKnownKeys) {
  Start(R"({"adsTimre": 5, "adsTimer": 30, "A_OfferwalOn": false, "B_OfferwallOn": false,
            "LevelIDToStartDifficultyTesting": 4, "CoinPackCosts": "1,2,3"})");
  // The misspelled keys come back with other values, 6 for 5 and true for false. That must not
  // bring a second message, since unknown keys are remembered by name.
  Publish(R"({"adsTimre": 6, "adsTimer": 31, "A_OfferwalOn": true, "NewFeatureOn": true})");
  EXPECT_EQ(Remote::GetFloat("adsTimer"), 31);
  // The text sought runs on to the comma after "adsTimer", so the right key has to be the first of
  // several suggestions.
  EXPECT_EQ(Times(R"("adsTimre" is no key of this version of the game, which passes it over; the nearest known: )"
                  R"("adsTimer", )"),
            1);
  EXPECT_EQ(Times(R"("A_OfferwalOn" is no key of this version of the game, which passes it over; the nearest known: )"
                  R"("A_OfferwallOn", )"),
            1);
  EXPECT_EQ(Times(R"("NewFeatureOn" is no key)"), 1);
  EXPECT_EQ(Times("is no key"), 3) << "The keys of the settings, the A/B tests and their groups are all known";
}

// The log writes a line break within a message out, so a table of values as one message would be one long line.
TEST_F(RemoteSettingsTest, EveryValueIsLoggedOnALineOfItsOwnAtEachFetch) {
  Start("{}");
  Publish(R"({"adsTimer": 31, "CoinPackCosts": "1,2,3", "InterstitialAdsOn": false})");
  // The search compares whole lines, so each entry must be the entire message, with no prefix and
  // no neighbour on the same line.
  for (const char* line : {"RemoteFloats:", "adsTimer:31", "CoinPackCosts:1,2,3", "InterstitialAdsOn:False"}) {
    EXPECT_NE(std::ranges::find(log, line), log.end()) << line;
  }
  EXPECT_EQ(Times("\\n"), 0) << testing::PrintToString(log);
}

TEST_F(RemoteSettingsTest, ListsAreParsedElementByElement) {
  Start(R"({"CoinPackCosts": " 5,,word,-7", "CoinPackTagIsOn": "true, TRUE ,yes", "StoreAdRewardBase": -3})");
  // Elements keep their places: the empty one and "word" each become -1 instead of being dropped,
  // so -7 stays at index 3. The leading space is ignored.
  EXPECT_EQ(Remote::GetCompositeValues("CoinPackCosts"), (std::vector{5, -1, -1, -7}));
  // Case and surrounding spaces do not matter, but only the word "true" counts as 1 here; "yes"
  // gives 0.
  EXPECT_EQ(Remote::GetCompositeValues("CoinPackTagIsOn"), (std::vector{1, 1, 0}));
  // The list has indexes 0 to 3, so 4 is the first one outside it.
  EXPECT_EQ(Remote::GetCompositeInt("CoinPackCosts", 4), -1);
  EXPECT_TRUE(Logged("Index not in composite value CoinPackCosts, returning default"));

  // The third argument is the value to be overridden. Element 0 is 5 and replaces 50; element 3 is
  // -7, and a negative leaves 50 in force.
  EXPECT_EQ(Remote::GetCompositeOverride("CoinPackCosts", 0, 50), 5);
  EXPECT_EQ(Remote::GetCompositeOverride("CoinPackCosts", 3, 50), 50);
  EXPECT_EQ(Remote::GetAmount("StoreAdRewardBase"), 2500);
}

TEST_F(RemoteSettingsTest, DatesAreReadInUniversalTime) {
  Start("{}");
  // A null expectation marks text that is no date. 12 AM is hour 0 and 12:30 pm stays 12:30; 1 PM
  // at +02:00 is 13:00 less two hours, 11:00. February 30 is refused, not carried over into March.
  const std::pair<const char*, const char*> cases[] = {{"11/30/2020 12:00:00 AM", "2020-11-30 00:00:00"},
                                                       {"2/3/2031 12:30 pm", "2031-02-03 12:30:00"},
                                                       {"2/3/2031 1:00:00 PM +02:00", "2031-02-03 11:00:00"},
                                                       {"2031-02-03T23:00:00Z", "2031-02-03 23:00:00"},
                                                       {"2/30/2031", nullptr},
                                                       {"soon", nullptr}};
  for (const auto& [text, expected] : cases) {
    Publish(fmt::format(R"({{"SalePopupDateTimeEnd": "{}"}})", text));
    // Unreadable text yields the current time. The exact comparison relies on the clock giving the
    // same time to both calls.
    EXPECT_EQ(Remote::GetDateTime("SalePopupDateTimeEnd"), expected ? ParseDateTime(expected) : Clock::UtcNow())
        << text;
  }
}

TEST_F(RemoteSettingsTest, ABadValueIsLoggedOnceForEachValueItTakes) {
  // Repeats each faulty read as a caller polling every frame would, so a message without a memory
  // would show up three times per call.
  const auto readOften = [] {
    for (int frame = 0; frame < 3; ++frame) {
      Remote::GetDateTime("SalePopupDateTimeEnd");
      Remote::GetCompositeBool("GemPackTagIsOn", 9);
      Remote::GetInt("NoSuchKey");
    }
  };
  Start("{}");
  EXPECT_EQ(Times("[RemoteSettingsManager]"), 0) << "The defaults are sound";

  Publish(R"({"SalePopupDateTimeEnd": "soon", "CoinPackCosts": "5,word"})");
  readOften();
  // The file as a whole is new, because of BannerAdsOn, but the faulty values are the same, so
  // none of the counts may rise.
  Publish(R"({"SalePopupDateTimeEnd": "soon", "CoinPackCosts": "5,word", "BannerAdsOn": true})");
  readOften();
  EXPECT_EQ(Times("Cannot parse SalePopupDateTimeEnd"), 1);
  EXPECT_EQ(Times(R"(CoinPackCosts holds "5,word", where "word" is no number)"), 1);
  EXPECT_EQ(Times("Index not in composite value GemPackTagIsOn"), 1);
  EXPECT_EQ(Times("Could not find int value for NoSuchKey"), 1);

  // Each of the three keys now has a different value, which earns one new message each, 2 in all.
  // NoSuchKey has no value that could change, so it stays at 1.
  Publish(R"({"SalePopupDateTimeEnd": "later", "CoinPackCosts": "5,words", "GemPackTagIsOn": "true"})");
  readOften();
  EXPECT_EQ(Times("Cannot parse SalePopupDateTimeEnd"), 2);
  EXPECT_EQ(Times("CoinPackCosts holds"), 2);
  EXPECT_EQ(Times("Index not in composite value GemPackTagIsOn"), 2);
  EXPECT_EQ(Times("Could not find int value for NoSuchKey"), 1);
}

TEST_F(RemoteSettingsTest, OnlyThePlayersGroupCountsAndUnsoundMultipliersAreRefused) {
  Start(R"({"A_RegularEnemyHealthMultiplier": 1.5, "A_BossEnemyEnemyHealthMultiplier": 2,
            "B_BattleCoinRewardMultiplier": 3})");
  EXPECT_EQ(ABTestingManager::BattleCoinRewardMultiplier(), 1);

  // None of these is usable: zero, a negative, and 1e60, which a float cannot hold. A refused or
  // absent multiplier keeps what it had, so 1.5 and 2 remain from the first text and the others
  // stay at 1.
  Publish(R"({"A_RegularEnemyHealthMultiplier": 0, "A_BattleCoinRewardMultiplier": -1,
              "A_BossEnemyDamageOutputMultiplier": 1e60})");
  EXPECT_EQ(ABTestingManager::RegularEnemyHealthMultiplier(), 1.5f);
  EXPECT_EQ(ABTestingManager::BossEnemyHealthMultiplier(), 2);
  EXPECT_EQ(ABTestingManager::BattleCoinRewardMultiplier(), 1);
  EXPECT_EQ(ABTestingManager::BossEnemyDamageOutputMultiplier(), 1);

  // The two tests are assigned separately. Group B of LevelDifficultySelection is what brings in
  // the B_ value of 3, held since the first text although the second did not repeat it.
  ABTestingHandler::DebugForceUserIntoControlGroup("OfferwallTesting", ABTestingHandler::ControlGroup::C);
  ABTestingHandler::DebugForceUserIntoControlGroup("LevelDifficultySelection", ABTestingHandler::ControlGroup::B);
  EXPECT_EQ(ABTestingManager::BattleCoinRewardMultiplier(), 3);
  EXPECT_EQ(ABTestingHandler::GetABTestAssignmentLogs(), "OfferwallTesting: C\nLevelDifficultySelection: B");
}

// "cheap" gives C by its first letter, and "3rd" gives D, the group at position 3 counted from A
// as 0. An unusable character or another engagement type falls back to A, while a response without
// the parameters yields no details at all.
TEST(ABTestingHandlerTest, AnEngagementResponseNamesItsGroupByOneCharacter) {
  const auto group = [](std::string_view type, std::string_view variant) {
    const auto response = fmt::format(
        R"({{"eventParams": {{"responseEngagementType": "{}", "responseVariantName": "{}"}}}})", type, variant);
    return EnumName(ABTestingHandler::ConvertTestDetails(response).value().controlGroup);
  };
  EXPECT_EQ(group("ABTEST", "cheap"), "C");
  EXPECT_EQ(group("ABTEST", "3rd"), "D");
  EXPECT_EQ(group("ABTEST", "?"), "A");
  EXPECT_EQ(group("OTHER", "cheap"), "A");
  EXPECT_FALSE(ABTestingHandler::ConvertTestDetails("{}"));
}

}  // namespace
}  // namespace game
