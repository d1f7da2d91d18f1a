// Consent, the start-up that it gates, and what reaches the analytics file.
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "game/battle/army/unit_container.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/online/ads/ad_integration.h"
#include "game/online/ads/ad_integration_example.h"
#include "game/online/ads/ad_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/online/pvp/pvp_manager.h"
#include "game/online/remote/remote_settings_manager.h"
#include "game/progression/levels/level_manager.h"
#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/consent.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "support/game_test.h"
#include "support/world_test.h"

namespace game {
namespace {

using nlohmann::json;

// Checks what the game writes to the analytics file in its profile, where each line is one JSON
// object with a channel, an event name and parameters. Tests either play the game from its consent
// form onwards or call the senders directly, then read the file back. Most take a line count first
// and look at what was added after it, so the order of lines in the file matters throughout.
class AnalyticsTest : public test::GameTest {
 protected:
  std::vector<std::string> Lines() const {
    // A missing file reads as empty text, so a test that expects no events needs no special case.
    // The erase drops the empty piece that follows the last line break.
    std::vector<std::string> lines = Split(ReadFile(profile.Path() / "analytics.jsonl").value_or(""), '\n');
    std::erase(lines, "");
    return lines;
  }
  // Keeps the order of the file, so a count taken earlier is also the index of the next event on
  // that channel. A line that is not valid JSON throws and fails the test.
  std::vector<json> Events(std::string_view channel) const {
    std::vector<json> events;
    for (const auto& line : Lines()) {
      if (json::parse(line)["channel"] == channel) events.push_back(json::parse(line));
    }
    return events;
  }
};

TEST_F(AnalyticsTest, RefusalStartsTheGameRecordsNothingAndIsNotAskedAgain) {
  WriteSave({{"Locale", "US"}});
  Launch();
  // Going back does not answer the form, and ten seconds later the game is still in its loading
  // scene: start-up waits for a real answer.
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
  // Nothing taps the form in this second run, so reaching the splash screen shows that the refusal
  // was remembered.
  Play("until Splash 20");
  // Refusing consent does not take rewarded ads away.
  EXPECT_TRUE(AdManager::IsAnyRewardedAdAvailable());
  // The file must not exist at all after two runs; an empty one would fail too.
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
  // Taken after the first run. The second run must raise the count, which shows both that the
  // answer was kept and that the file is added to, not started afresh.
  const auto recorded = Events("product").size();
  EXPECT_GT(recorded, 0u);
  Launch();
  Play("until Splash 20");
  EXPECT_GT(Events("product").size(), recorded);
}

TEST_F(AnalyticsTest, APlayedRunWritesItsEventsInOrder) {
  // The locale is saved in lower case. Country matching ignores case, so product events still go
  // out.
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
    // The name falls back to the source and the type to the milestone state. A transaction has no
    // name and becomes "transactionEvent mainGameBattle source"; a progression event with an empty
    // name keeps its two spaces, as in "progressionEvent  levelUnlock".
    story.push_back(fmt::format("{} {} {}", name, parameters.value("name", parameters.value("source", "")),
                                parameters.value("type", parameters.value("milestoneState", ""))));
    // Load events go without the wallet and the other product events of the run must carry it.
    EXPECT_EQ(parameters.contains("playerWallet"), name != "loadEvent") << event;
  }
  const char* expected[] = {"loadEvent AnalyticsManager startLoad", "loadEvent AnalyticsManager endLoad",
                            "loadEvent MainSceneLoader endLoad",    "transactionEvent mainGameBattle source",
                            "progressionEvent  levelUnlock",        "milestoneEvent buyingCard started"};
  auto next = story.begin();
  for (const char* line : expected) {
    // Each search starts at the previous match, so other events may lie between the expected ones
    // but none may come early. The match itself is not stepped over, so two equal neighbours in
    // the expected list would both be met by one event.
    next = std::find(next, story.end(), line);
    ASSERT_NE(next, story.end()) << line << " is missing or early in " << testing::PrintToString(story);
  }
  // The search above would accept repeats, so the level's completion is counted separately.
  EXPECT_EQ(std::ranges::count(story, "objectiveEvent mainGame levelComplete"), 1);
  EXPECT_EQ(Events("mobile").at(0)["event"], "LevelComplete_1");
  // The advertising identifier must not turn up in the log.
  EXPECT_FALSE(Logged(platform::Service<platform::Attribution>().AdvertisingId()));
}

TEST_F(AnalyticsTest, EventsCarryTheirParameters) {
  // One saved counter holds a word where a number belongs, and the events must still be written.
  Boot(test::Veteran(12, {{"Locale", "AU"}, {"Coins", 70}, {"CardsBought", 4}, {"LifetimeGems", "many"}}));
  const int boar = MasterManager::AnimalsContainer().GetIDFromEnum(Animals::Boar);
  const auto before = Events("product").size();
  AnalyticsManager::AddToTotalCardsBought(1);
  // One call with something gained and something spent writes two events, the source first and
  // then the sink, tied together by the same transaction ID.
  AnalyticsManager::SendTransactionEvent("cardBought", {TransactionParameter::Unit(boar)},
                                         {TransactionParameter::Coins(150)});
  // The three boars differ in their second number, but the event groups them by kind and level:
  // two at level 2 and one at level 3.
  AnalyticsManager::SendObjectiveEvent("mainGame", -12, AnalyticsManager::Status::lose,
                                       AnalyticsManager::ObjectiveType::levelComplete,
                                       {{boar, 0, 2}, {boar, 1, 3}, {boar, 2, 2}});

  const auto events = Events("product");
  // Two events come from the transaction and one from the objective; raising the card counter
  // writes none of its own.
  ASSERT_EQ(events.size(), before + 3);
  const json &source = events[before]["parameters"], &sink = events[before + 1]["parameters"];
  // Lists are stored as JSON text inside the event, so this compares strings, and the order of
  // keys counts.
  EXPECT_EQ(source["transactionParameters"], R"([{"rank":1,"value":1,"name":"boar","type":"grind"}])");
  EXPECT_EQ(sink["transactionParameters"], R"([{"value":150,"name":"Coins","type":"grind"}])");
  EXPECT_EQ(sink["type"], "sink");
  EXPECT_EQ(sink["transactionID"], source["transactionID"]);
  // A profile's first unit kind counts as unlocked before any is added.
  EXPECT_EQ(
      sink["playerProgress"],
      R"({"currentCampaignLevel":12,"epicChestsOpened":0,"rewardedAdsWatched":0,"basicChestsOpened":0,"animalsUnlocked":1})");
  EXPECT_EQ(sink["deviceLocale"], "AU");
  EXPECT_EQ(sink["isSpender"], false);
  // The wallet is text as well and has to be parsed a second time before its values can be read.
  const json wallet = json::parse(sink["playerWallet"].get<std::string>());
  EXPECT_EQ(wallet["totalCoins"], 70);
  // Four cards were saved and one was added before the events were sent.
  EXPECT_EQ(wallet["totalCardsBought"], 5);
  EXPECT_EQ(events.back()["parameters"]["unit"],
            R"([{"name":"Boar","level":2,"quantity":2},{"name":"Boar","level":3,"quantity":1}])");
}

// Every line written since `from`, as "channel event {own parameters}", with " +defaults" when the default
// parameters lead, and the values that change from run to run starred.
std::vector<std::string> Story(const std::vector<std::string>& lines, std::size_t from) {
  // The order matters: an event counts as having the defaults when its first five keys are these,
  // in this sequence.
  constexpr std::string_view kDefaults[] = {"playerProgress", "playerWallet", "deviceLocale", "playFabId", "isSpender"};
  std::vector<std::string> story;
  for (std::size_t i = from; i < lines.size(); ++i) {
    // An ordered object keeps the keys as they stand in the file. The plain json type sorts them,
    // which would hide a change of order.
    const auto event = nlohmann::ordered_json::parse(lines[i]);
    nlohmann::ordered_json own = nlohmann::ordered_json::object();
    std::vector<std::string> keys;
    for (const auto& [key, value] : event["parameters"].items()) {
      keys.push_back(key);
      if (std::ranges::find(kDefaults, key) == std::end(kDefaults)) {
        // Load parameters and transaction IDs are starred so that the rest of the event can be
        // compared exactly.
        own[key] = key == "loadParameters" || key == "transactionID" ? nlohmann::ordered_json("*") : value;
      }
    }
    // The size is checked first because std::equal reads as many keys as there are defaults.
    // Default keys that are incomplete or out of place are still left out of the event's own
    // parameters, but the mark is then missing and the comparison fails.
    const bool defaults = keys.size() >= 5 && std::equal(std::begin(kDefaults), std::end(kDefaults), keys.begin());
    story.push_back(fmt::format("{} {} {}{}", event["channel"].get<std::string>(), event["event"].get<std::string>(),
                                own.dump(), defaults ? " +defaults" : ""));
  }
  return story;
}

TEST_F(AnalyticsTest, EachSenderWritesItsEventsWithTheirParametersInOrder) {
  // Level 19 is the level index that events report when the sender passes none.
  Boot(test::Veteran(19, {{"Locale", "AU"}}));
  using Manager = AnalyticsManager;
  // Raising these notices by hand stands in for the ad network, so no ad has to be shown.
  auto& ads = platform::Service<platform::Ads>().notices;
  // No waterfall is given here and the event says "NULL"; the interstitial's placement is given
  // but empty and stays an empty string.
  const platform::AdInfo rewarded{.adUnitId = "rv", .placement = "eor", .network = "house"};
  const platform::AdInfo interstitial{.adUnitId = "is", .placement = "", .network = "house", .waterfall = "main"};
  // The expected lines are in the form that Story makes. An empty list means that the call must
  // write nothing.
  struct Case {
    std::function<void()> send;
    std::vector<std::string> expected;
  };
  // The cases run in this order in one game, so each starts from the state that the earlier ones
  // left. A new case that changes the level or the purchase count alters what later ones must
  // expect.
  const Case cases[] = {
      {[] { Manager::SendLoadEvent("gameStart", "MainSceneLoader", Manager::LoadType::startLoad); },
       {R"(product loadEvent {"source":"gameStart","type":"startLoad","name":"MainSceneLoader","loadParameters":"*"})"}},
      {[] { Manager::SendProgressionEvent("mainGame", "challenges", Manager::ProgressionType::featureUnlock); },
       {R"(product progressionEvent {"source":"mainGame","type":"featureUnlock","name":"challenges","levelIndex":19} +defaults)"}},
      {[] { Manager::SendProgressionEvent("challenge", "Arctic", Manager::ProgressionType::challengeUnlock, 3); },
       {R"(product progressionEvent {"source":"challenge","type":"challengeUnlock","name":"Arctic","levelIndex":3} +defaults)"}},
      {[] { Manager::SendMilestoneEvent("mainGame", "chestOpen", Manager::EventState::finished); },
       {R"(product milestoneEvent {"source":"mainGame","name":"chestOpen","milestoneState":"finished","levelIndex":19} +defaults)"}},
      {[] { Manager::SendTransactionEvent("stableUpgrade", Manager::Items{}, {TransactionParameter::Gems(5)}); },
       {R"(product transactionEvent {"source":"stableUpgrade","transactionParameters":"[{\"value\":5,\"name\":\"Gems\",\"type\":\"premium\"}]","levelIndex":19,"type":"sink","transactionID":"*"} +defaults)"}},
      {[] { Manager::SendTransactionEvent("nothing", Manager::Items{}, Manager::Items{}); }, {}},
      {[&] {
         // Displaying writes the start and hiding writes the end, with the mobile impression last.
         // The next case only displays its ad, and gets a start without an impression.
         ads[platform::AdFormat::REWARDED].displayed.Raise(rewarded);
         ads[platform::AdFormat::REWARDED].hidden.Raise(rewarded);
       },
       {R"(product adEvent {"status":"start","adParameters":"{\"placementType\":\"REWARDED\",\"placementId\":\"rv\",\"placementName\":\"eor\",\"adProvider\":\"house\",\"waterfallProvider\":\"NULL\"}"} +defaults)",
        R"(product adEvent {"status":"end","adParameters":"{\"placementType\":\"REWARDED\",\"placementId\":\"rv\",\"placementName\":\"eor\",\"adProvider\":\"house\",\"waterfallProvider\":\"NULL\"}"} +defaults)",
        "mobile AdImpression {}"}},
      {[&] { ads[platform::AdFormat::INTERSTITIAL].displayed.Raise(interstitial); },
       {R"(product adEvent {"status":"start","adParameters":"{\"placementType\":\"INTERSTITIAL\",\"placementId\":\"is\",\"placementName\":\"\",\"adProvider\":\"house\",\"waterfallProvider\":\"main\"}"} +defaults)"}},
      {[&] { ads[platform::AdFormat::REWARDED].clicked.Raise(rewarded); },
       {R"(social AdClick {"fb_level":19,"fb_ad_type":"RV","valueToSum":0.0})", "mobile AdClick {}"}},
      {[] { AdIntegration::attributionChangedDelegate({}); },
       {R"(product adjustAttribution {"adjAttrCostAmount":0.0,"adjAttrCostCurrency":"NULL","adjAttrCostType":"NULL"} +defaults)"}},
      {[] { AdIntegration::attributionChangedDelegate({.amount = 0.25, .currency = "USD", .type = "CPI"}); },
       {R"(product adjustAttribution {"adjAttrCostAmount":0.25,"adjAttrCostCurrency":"USD","adjAttrCostType":"CPI"} +defaults)"}},
      {[] { Manager::LogStoreItemPurchased("gems_small"); },
       {R"(legacy purchase {"product":"gems_small","purchases_made":1,"play_time":0.0})"}},
      // The test window is tablet-sized.
      {[] { Manager::SendLevelCompleteTenjinEvent(3); }, {"mobile LevelComplete_3 {}"}},
      {[] { Manager::SendLevelCompleteTenjinEvent(4); }, {}},
      {[] {
         // The first map becomes the products received and nothing was spent, so that side is an
         // empty object. The event's own parameters come before both, and no defaults lead.
         Manager::SendEvent("reward", {{"Coins", "5"}}, {{"transactionType", "x"}, {"a", 1}}, false);
       },
       {R"(product reward {"transactionType":"x","a":1,"productsReceived":"{\"Coins\":\"5\"}","productsSpent":"{}"})"}},
      // Last, as it moves the player on.
      {[] { MasterManager::LevelManager().MoveToNextCampaignLevel(); },
       {R"(social fb_mobile_level_achieved {"fb_level":20,"valueToSum":0.0})",
        R"(product progressionEvent {"source":"mainGame","type":"featureUnlock","name":"challenges","levelIndex":20} +defaults)",
        R"(product progressionEvent {"source":"mainGame","type":"levelUnlock","name":"","levelIndex":20} +defaults)"}},
  };
  for (const Case& test : cases) {
    // Counts lines of all channels, so that an event on an unexpected channel shows up as well.
    const std::size_t before = Lines().size();
    test.send();
    // Gives the events time to reach the file before it is read.
    Play("wait 0.2");
    EXPECT_EQ(Story(Lines(), before), test.expected);
  }
}

// Pieces are compared whole, so "AUS" does not match "AU". An empty country is never listed, not
// even when two commas leave an empty piece in the list.
TEST(CountryListTest, MatchesTrimmedPiecesIgnoringCase) {
  const struct {
    const char* list;
    const char* country;
    bool listed;
  } cases[] = {{"AU,US,UK,GB", "gb", true}, {"AU,US,UK,GB", "NZ", false},
               {" AU , nz ", "NZ", true},   {"AU,US", "AUS", false},
               {"", "US", false},           {"AU,,US", "", false}};
  for (const auto& test : cases) {
    EXPECT_EQ(RemoteSettingsManager::ListsCountry(test.list, test.country), test.listed)
        << test.list << " / " << test.country;
  }
}

TEST_F(AnalyticsTest, AnUnlistedCountrySendsNoProductEventsButTheOtherChannelsGoOut) {
  // This country is not on the list in force, which holds back the product channel alone.
  Boot({{"Locale", "NZ"}});
  EXPECT_TRUE(Events("product").empty());
  EXPECT_FALSE(Events("social").empty());
}

TEST_F(AnalyticsTest, AnUnwritableFileDoesNotHoldTheGameBack) {
  // A link into a folder that is missing: file modes would not stop a root user, and a folder would be set aside.
  std::filesystem::create_symlink(profile.Path() / "missing" / "analytics.jsonl", profile.Path() / "analytics.jsonl");
  // Getting through the boot is half of the test: the failed write must end in a log line and not
  // in a stopped start-up.
  Boot({{"Locale", "US"}});
  EXPECT_TRUE(Logged("[Analytics] Cannot write"));
}

// Builds the services and the few objects it needs by hand instead of booting the whole game. That
// lets a test send events before the analytics hub exists, or replace a service before start-up
// reaches it.
class BrokenServicesTest : public test::WorldTest {
 protected:
  TempFolder profile;
};

// Names sent before the services are up wait, and go out in the order they came.
TEST_F(BrokenServicesTest, EarlySendsWaitForStartUpAndKeepTheirOrder) {
  platform::ProvideDesktopServices({.profile = profile.Path(),
                                    .backend = {},
                                    .builtInReader = {PlayFabStatisticNames::kAll, PvpManager::ReadBuiltInRivalData}});
  // Consent counts as already given, so start-up does not wait for a form that nobody here would
  // answer.
  platform::Service<platform::Preferences>().SetInt("ConsentGiven", 1);
  // Without a listed country the product events checked below would be held back.
  ExtendedPlayerPrefs::SetString("Locale", "US");
  ExtendedPlayerPrefs::Save();
  // No analytics hub exists yet, so these four sends have to be kept until one has started.
  AnalyticsManager::SendLoadEvent("gameStart", "Early", AnalyticsManager::LoadType::startLoad);
  for (const char* name : {"First", "Second", "Third"}) AnalyticsManager::SendFirebaseEvent(name);
  CreateObject("Ads").Add<AdManager>();
  CreateObject("Analytics").Add<AnalyticsManager>();
  RunSeconds(1);
  // A second start of the attribution module, as its test screen makes, does nothing; so does a second hub, as a
  // restart's loading scene brings.
  CreateObject("Example").Add<AdIntegrationExample>();
  CreateObject("Analytics").Add<AnalyticsManager>();
  RunFrames(2);

  // The channels are collected apart, because the order is checked within each one and not between
  // them.
  std::vector<std::string> product, mobile, attribution;
  for (const auto& line : Split(ReadFile(profile.Path() / "analytics.jsonl").value_or(""), '\n')) {
    if (line.empty()) continue;
    const json event = json::parse(line);
    const std::string channel = event["channel"], name = event["event"];
    if (channel == "product") product.push_back(fmt::format("{} {}", name, event["parameters"].value("name", "")));
    if (channel == "mobile") mobile.push_back(name);
    if (channel == "attribution") attribution.push_back(name);
  }
  // Stops the test here when there are too few events, as the slice below would otherwise run past
  // the end.
  ASSERT_GE(product.size(), 3u);
  // The early event comes first, ahead of the start and end of the hub's own loading.
  EXPECT_EQ(std::vector(product.begin(), product.begin() + 3),
            (std::vector<std::string>{"loadEvent Early", "loadEvent AnalyticsManager", "loadEvent AnalyticsManager"}));
  // Two events are one start and one end, so the second hub added nothing.
  EXPECT_EQ(std::ranges::count(product, "loadEvent AnalyticsManager"), 2);
  EXPECT_EQ(mobile, (std::vector<std::string>{"First", "Second", "Third"}));
  // One session although the attribution module was started twice.
  EXPECT_EQ(attribution, std::vector<std::string>{"session"});
  EXPECT_FALSE(AdIntegration::Instance().AdjustAdid().empty());
}

TEST_F(BrokenServicesTest, StartUpEndsWithConsentRefusedAndTheCountersWhole) {
  // Asking for consent information throws, and the form never calls back, so start-up cannot get
  // an answer from this service and has to settle on one itself.
  struct BrokenConsent : platform::Consent {
    bool CanRequestAds() const override { return false; }
    void UpdateInformation(Callback) override { throw std::runtime_error("no consent service"); }
    void ShowFormIfRequired(Callback) override {}
  };
  platform::ProvideDesktopServices({.profile = profile.Path(),
                                    .backend = {},
                                    .builtInReader = {PlayFabStatisticNames::kAll, PvpManager::ReadBuiltInRivalData}});
  // Replaces the desktop consent service, so it has to come after the desktop services are
  // provided and before the managers are created.
  platform::Provide<platform::Consent, BrokenConsent>();
  // Empties the slot of the product analytics service, so start-up has to cope with a missing
  // service as well as a throwing one.
  RunState<platform::ServiceSlot<platform::ProductAnalytics>>().service.reset();
  ExtendedPlayerPrefs::SetInt("LifetimeCoins", 900);
  CreateObject("Ads").Add<AdManager>();
  CreateObject("Analytics").Add<AnalyticsManager>();
  RunSeconds(1);

  expectedFaults = 4;
  EXPECT_EQ(AdManager::HasTrackingPermissions(), false);
  EXPECT_TRUE(AnalyticsManager::Initialised());
  // 900 was saved before the start, so 905 shows that the counter was loaded despite the faults
  // and did not begin again at zero.
  AnalyticsManager::AddToLifetimeCoins(5);
  EXPECT_EQ(ExtendedPlayerPrefs::GetInt("LifetimeCoins"), 905);
}

}  // namespace
}  // namespace game
