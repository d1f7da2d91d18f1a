// The back end's facade and start-up, over a real database.
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/temp_folder.h"
#include "game/online/backend/play_fab_api.h"
#include "game/online/backend/play_fab_manager.h"
#include "game/online/pvp/pvp_manager.h"
#include "platform/backend/client.h"
#include "platform/credential_store.h"
#include "platform/desktop/backend/database.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "support/world_test.h"

namespace game {
namespace {

using Authentication = PlayFabAPI::Authentication;

// Runs the back end's facade against a real SQLite file in a temporary profile, with desktop
// services set up before each test. Calls return asynchronous results that complete while frames
// run, so tests either wait for one result or let the start-up run for a set time. Some tests
// write rows or rubbish into the file first, which has to happen before the manager's first use,
// because that begins the loading.
class PlayFabTest : public test::WorldTest {
 protected:
  PlayFabTest() {
    platform::ProvideDesktopServices(
        {profile.Path(), file, {PlayFabStatisticNames::kAll, PvpManager::ReadBuiltInRivalData}});
  }

  // Runs up to 60 frames and stops as soon as the result is there. A result that never completes
  // is reported as a failure before it is read.
  template <class T>
  T Await(const AsyncResult<T>& result) {
    for (int frame = 0; frame < 60 && !result.IsCompleted(); ++frame) RunFrames();
    EXPECT_TRUE(result.IsCompleted());
    return result.Result();
  }
  int Lines(std::string_view start) const {
    return static_cast<int>(
        std::ranges::count_if(log, [&](const std::string& line) { return line.starts_with(start); }));
  }

  TempFolder profile;
  // Declared after the profile because members are initialised in order and this path is built
  // from it.
  std::filesystem::path file = profile.Path() / "shared.sqlite";
};

TEST_F(PlayFabTest, TheStartUpLoadsTheTitlesFileObjectsAndCatalogue) {
  backend::Database database(file);
  const std::string title = PlayFabManager::ProductionPlayFabTitleId();
  // The rows have to be in place before the manager is first asked for, as its start-up reads them
  // once.
  database.Write([&] {
    database.Query(R"(INSERT INTO files VALUES ('title', ?, 'defendingArmy.json', '{"ExpectedAppVersion":"2.0"}', 0))",
                   {title});
    database.Query(R"(INSERT INTO objects VALUES ('title', ?1, 'good', '{"a":1}', 1), ('title', ?1, 'bad', '[', 1))",
                   {title});
    return database.Query(R"(INSERT INTO catalog VALUES ('hat', 'Hat', '{"size":"3"}'))");
  });
  const PlayFabManager& manager = PlayFabManager::Instance();
  RunSeconds(1);

  EXPECT_EQ(manager.GeneralSettings().value().ExpectedAppVersion, "2.0");
  // The object with broken JSON becomes null and leaves the sound one beside it intact.
  EXPECT_EQ(manager.TitleData()->dump(), R"({"bad":null,"good":{"a":1}})");
  EXPECT_EQ(manager.PlayerMasterEntity().value().id, Authentication::PlayFabUserId());
  const backend::CatalogItem hat = manager.Catalog().value().at(0);
  // The catalogue holds the size as the text "3", which is converted to the number asked for. A
  // key that is absent gives zero.
  EXPECT_EQ(PlayFabUtilities::GetItemCustomDataValue<int>(hat, "size"), 3);
  EXPECT_EQ(PlayFabUtilities::GetItemCustomDataValue<int>(hat, "weight"), 0);
  EXPECT_THROW(PlayFabAPI::Inventory::PurchaseItem(hat, "GC"), std::logic_error);
}

TEST_F(PlayFabTest, ADamagedFileCostsFourAttemptsAndEveryStepStillEnds) {
  // 4096 letters are no SQLite database, so opening the file fails at each attempt.
  std::ofstream(file) << std::string(4096, 'x');
  PlayFabManager::Instance();
  RunSeconds(0.5);
  // One first attempt and three retries make four errors. The three steps that need a player still
  // end, each with its own log line.
  EXPECT_EQ(Lines("PlayFab error: "), 4);
  EXPECT_EQ(Lines("Retrying PlayFab call, retry no. "), 3);
  EXPECT_EQ(Lines("No player is logged in"), 3);
  // The final message is not there yet after half a second; it follows within the next second.
  EXPECT_FALSE(Logged("PlayFab connection failed"));
  RunSeconds(1);
  EXPECT_TRUE(Logged("PlayFab connection failed"));
}

TEST_F(PlayFabTest, OneLoginAtATimeAndAFailedLinkIsAFailure) {
  EXPECT_THROW(PlayFabAPI::Inventory::GetInventory(), backend::NotLoggedIn);
  const auto login = Authentication::LoginAnonymous("  ");
  // The first login is still under way, so both a second login and a link are refused by a throw
  // at the call itself. Once it has completed, failures come back in the result instead.
  EXPECT_THROW(Authentication::LoginAnonymous(), std::logic_error);
  EXPECT_THROW(Authentication::LinkApple("token"), std::logic_error);
  EXPECT_TRUE(Await(login).NewUser);

  EXPECT_FALSE(Await(Authentication::LinkApple("token")).WasSuccessful());
  EXPECT_FALSE(Await(Authentication::LoginWithFacebook("token")).Successful);
  // This finds the account made by the login with the blank name, so a blank name counts as none.
  EXPECT_FALSE(Await(Authentication::LoginAnonymous()).NewUser);
}

TEST_F(PlayFabTest, AnEmailLoginKeepsItsPasswordOnlyInTheCredentialStore) {
  // Keeps the latest secret where the test can see it, and forgets it on deletion.
  struct Vault : platform::CredentialStore {
    void Store(const std::string&, const std::string& secret) override { held = secret; }
    void Delete(const std::string&) override { held.clear(); }
    std::string held;
  };
  const Vault& vault = platform::Provide<platform::CredentialStore, Vault>();
  using enum Authentication::AddUsernameEmailResponse;

  // The account does not exist yet. That is an unsuccessful login, but not an error worth logging.
  EXPECT_FALSE(Await(Authentication::LoginWithEmail("me@example.org", "correct horse")).Successful);
  EXPECT_EQ(Lines("PlayFab error: "), 0);

  // An email address is added to the account that is logged in, so there has to be one first.
  Await(Authentication::LoginAnonymous());
  EXPECT_EQ(Await(Authentication::AddEmailPassword("me@example.org", "short")), Fail);
  EXPECT_EQ(Await(Authentication::AddEmailPassword("me@example.org", "correct horse")), Success);
  EXPECT_EQ(Await(Authentication::AddEmailPassword("me@example.org", "correct horse")), AlreadyRegistered);
  EXPECT_TRUE(Await(Authentication::LoginWithEmail("me@example.org", "correct horse")).Successful);
  EXPECT_EQ(vault.held, "correct horse");
  // The password must be absent from the preferences and from the log, and logging out must clear
  // it from the store.
  EXPECT_FALSE(platform::Service<platform::Preferences>().HasKey(Authentication::LoginPasswordKey));
  EXPECT_FALSE(Logged("correct horse"));
  Authentication::Logout();
  EXPECT_EQ(vault.held, "");
}

TEST_F(PlayFabTest, DisplayNamesAreMeasuredInCharactersAndAreUnique) {
  Await(Authentication::LoginAnonymous());
  // Two characters but four bytes in UTF-8: counting bytes would make the name look longer than it
  // is.
  EXPECT_THROW(PlayFabAPI::User::UpdateDisplayName("éé"), std::invalid_argument);
  EXPECT_THROW(PlayFabAPI::User::UpdateDisplayName(std::string(26, 'a')), std::invalid_argument);
  // 24 letters and one é are 25 characters in 26 bytes, and are accepted; 26 characters are
  // refused.
  const std::string longest = std::string(24, 'a') + "é";
  EXPECT_TRUE(Await(PlayFabAPI::User::UpdateDisplayName(longest)).WasSuccessful());
  // Switches to another account, for which the name is already taken.
  Await(Authentication::LoginAnonymous("someone else"));
  EXPECT_FALSE(Await(PlayFabAPI::User::UpdateDisplayName(longest)).WasSuccessful());
  EXPECT_TRUE(Await(PlayFabAPI::User::GetAccountInfoByName(longest)).WasSuccessful());
}

}  // namespace
}  // namespace game
