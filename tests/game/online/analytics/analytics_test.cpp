// Consent, the start-up that it gates, and what reaches the analytics file.
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "game/battle/army/unit_container.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/online/ads/ad_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "platform/analytics.h"
#include "platform/consent.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/services.h"
#include "support/game_test.h"
#include "support/world_test.h"

namespace game {
namespace {

using nlohmann::json;

class AnalyticsTest : public test::GameTest {
 protected:
  std::vector<json> Events(std::string_view channel) const {
    std::vector<json> events;
    for (const auto& line : Split(ReadFile(profile.Path() / "analytics.jsonl").value_or(""), '\n')) {
      if (!line.empty() && json::parse(line)["channel"] == channel) events.push_back(json::parse(line));
    }
    return events;
  }
};

TEST_F(AnalyticsTest, RefusalStartsTheGameRecordsNothingAndIsNotAskedAgain) {
  WriteSave({{"Locale", "US"}});
  Launch();
  Play(R"(until Consent 5
          back
          wait 10
          expect scene Loading
          tap Consent/Refuse
          until Splash 20
          tap Splash/Start
          until BattlefieldSetUp 5
          quit)");
  Launch();
  Play("until Splash 20");
  EXPECT_TRUE(AdManager::IsAnyRewardedAdAvailable());
  EXPECT_FALSE(std::filesystem::exists(profile.Path() / "analytics.jsonl"));
}

TEST_F(AnalyticsTest, AcceptanceStartsTheGameRecordsTheRunAndIsNotAskedAgain) {
  WriteSave({{"Locale", "US"}});
  Launch();
  Play(R"(until Consent 5
          tap Consent/Accept
          until Splash 20
          tap Splash/Start
          until BattlefieldSetUp 5
          quit)");
  const auto recorded = Events("product").size();
  EXPECT_GT(recorded, 0u);
  Launch();
  Play("until Splash 20");
  EXPECT_GT(Events("product").size(), recorded);
}

TEST_F(AnalyticsTest, APlayedRunWritesItsEventsInOrder) {
  Boot({{"Locale", "gb"}});
  Play(R"(tap Splash/Start
          until BattlefieldSetUp 5
          tap BattlefieldSetUp/Start
          until EOR_Win
          tap EOR_Win/Next
          until BattlefieldSetUp 10)");

  std::vector<std::string> story;
  for (const json& event : Events("product")) {
    const json& parameters = event["parameters"];
    const std::string name = event["event"];
    story.push_back(fmt::format("{} {} {}", name, parameters.value("name", parameters.value("source", "")),
                                parameters.value("type", parameters.value("milestoneState", ""))));
    EXPECT_EQ(parameters.contains("playerWallet"), name != "loadEvent") << event;
  }
  const char* expected[] = {"loadEvent AnalyticsManager startLoad", "loadEvent AnalyticsManager endLoad",
                            "loadEvent MainSceneLoader endLoad",    "transactionEvent mainGameBattle source",
                            "progressionEvent  levelUnlock",        "milestoneEvent buyingCard started"};
  auto next = story.begin();
  for (const char* line : expected) {
    next = std::find(next, story.end(), line);
    ASSERT_NE(next, story.end()) << line << " is missing or early in " << testing::PrintToString(story);
  }
  EXPECT_EQ(std::ranges::count(story, "objectiveEvent mainGame levelComplete"), 1);
  EXPECT_EQ(Events("mobile").at(0)["event"], "LevelComplete_1");
  EXPECT_FALSE(Logged(platform::Service<platform::Attribution>().AdvertisingId()));
}

TEST_F(AnalyticsTest, EventsCarryTheirParameters) {
  Boot(test::Veteran(12, {{"Locale", "AU"}, {"Coins", 70}, {"CardsBought", 4}, {"LifetimeGems", "many"}}));
  const int boar = MasterManager::AnimalsContainer().GetIDFromEnum(Animals::Boar);
  const auto before = Events("product").size();
  AnalyticsManager::AddToTotalCardsBought(1);
  AnalyticsManager::SendTransactionEvent("cardBought", {TransactionParameter::Unit(boar)},
                                         {TransactionParameter::Coins(150)});
  AnalyticsManager::SendObjectiveEvent("mainGame", -12, AnalyticsManager::Status::lose,
                                       AnalyticsManager::ObjectiveType::levelComplete,
                                       {{boar, 0, 2}, {boar, 1, 3}, {boar, 2, 2}});

  const auto events = Events("product");
  ASSERT_EQ(events.size(), before + 3);
  const json &source = events[before]["parameters"], &sink = events[before + 1]["parameters"];
  EXPECT_EQ(source["transactionParameters"], R"([{"rank":1,"value":1,"name":"boar","type":"grind"}])");
  EXPECT_EQ(sink["transactionParameters"], R"([{"value":150,"name":"Coins","type":"grind"}])");
  EXPECT_EQ(sink["type"], "sink");
  EXPECT_EQ(sink["transactionID"], source["transactionID"]);
  EXPECT_EQ(sink["playerProgress"].get<std::string>().find(R"({"currentCampaignLevel":12,"epicChestsOpened":0,)"), 0u);
  const json wallet = json::parse(sink["playerWallet"].get<std::string>());
  EXPECT_EQ(wallet["totalCoins"], 70);
  EXPECT_EQ(wallet["totalCardsBought"], 5);
  EXPECT_EQ(events.back()["parameters"]["unit"],
            R"([{"name":"Boar","level":2,"quantity":2},{"name":"Boar","level":3,"quantity":1}])");
}

TEST_F(AnalyticsTest, AnUnlistedCountrySendsNoProductEventsButTheOtherChannelsGoOut) {
  Boot({{"Locale", "NZ"}});
  EXPECT_TRUE(Events("product").empty());
  EXPECT_FALSE(Events("social").empty());
}

TEST_F(AnalyticsTest, AnUnwritableFileDoesNotHoldTheGameBack) {
  std::filesystem::create_directory(profile.Path() / "analytics.jsonl");
  Boot({{"Locale", "US"}});
  EXPECT_TRUE(Logged("[Analytics] Cannot write"));
}

class BrokenServicesTest : public test::WorldTest {
 protected:
  TempFolder profile;
};

TEST_F(BrokenServicesTest, StartUpEndsWithConsentRefusedAndTheCountersWhole) {
  struct BrokenConsent : platform::Consent {
    bool CanRequestAds() const override { return false; }
    void UpdateInformation(Callback) override { throw std::runtime_error("no consent service"); }
    void ShowFormIfRequired(Callback) override {}
  };
  platform::ProvideDesktopServices({.profile = profile.Path(), .backend = {}});
  platform::Provide<platform::Consent, BrokenConsent>();
  RunState<platform::ServiceSlot<platform::ProductAnalytics>>().service.reset();
  ExtendedPlayerPrefs::SetInt("LifetimeCoins", 900);
  CreateObject("Ads").Add<AdManager>();
  CreateObject("Analytics").Add<AnalyticsManager>();
  RunSeconds(1);

  expectedFaults = 4;
  EXPECT_EQ(AdManager::HasTrackingPermissions(), false);
  EXPECT_TRUE(AnalyticsManager::Initialised());
  AnalyticsManager::AddToLifetimeCoins(5);
  EXPECT_EQ(ExtendedPlayerPrefs::GetInt("LifetimeCoins"), 905);
}

}  // namespace
}  // namespace game
