// A sheet is fetched from the service that the settings name, and its outcome told once.
#include "game/online/remote/google_spreadsheet_stream.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "support/world_test.h"

namespace game {
namespace {

using Stream = GoogleSpreadsheetStream;
using SpreadsheetStreamTest = test::WorldTest;

// Keeps each request's callback under its address instead of answering, so the test decides when
// and how every fetch ends. The stream builds that address from a setting, the document and an
// optional sheet number, and reports to the callback on behalf of an owner component. Looking a
// request up with at() also checks the address, since an unknown one throws.
struct HeldWeb : platform::WebClient {
  void Get(const std::string& address, std::function<void(const platform::WebResponse&)> done) override {
    requests[address] = std::move(done);
  }
  std::map<std::string, std::function<void(const platform::WebResponse&)>> requests;
};

TEST_F(SpreadsheetStreamTest, ReportsEachOutcomeOnceToALivingOwner) {
  auto& settings = platform::Provide<platform::Settings>();
  auto& web = platform::Provide<platform::WebClient, HeldWeb>();
  Component& owner = CreateObject("Owner").Add<Component>();
  std::string outcomes;
  const auto note = [&](const Stream& stream, Stream::FetchStatus status) {
    outcomes += status == Stream::FetchStatus::Success ? stream.DocumentContents() : "!";
  };
  EXPECT_THROW(Stream::FetchSpreadsheet("doc", nullptr, note), std::invalid_argument);
  Stream::FetchSpreadsheet("unset", owner, note);
  EXPECT_TRUE(web.requests.empty());

  settings.values["spreadsheetAddress"] = "https://s";
  Stream::FetchSpreadsheet("doc", owner, note, "7");
  Stream::FetchSpreadsheet("doc", owner, note);
  const auto abandoned = Stream::FetchSpreadsheet("late", owner, note);
  web.requests.at("https://s/spreadsheets/d/doc/export?format=tsv&gid=7")({.body = "a\tb"});
  web.requests.at("https://s/spreadsheets/d/doc/export?format=tsv")({.error = "HTTP 404"});
  RunFrames(3);
  owner.Owner().SetActive(false);
  web.requests.at(abandoned->FullURL())({.body = "late"});
  RunFrames(3);
  // The first "!" is the fetch made before an address was set, then come the contents of sheet 7
  // and the 404. The late answer adds nothing, because its owner was inactive by then.
  EXPECT_EQ(outcomes, "!a\tb!");
  EXPECT_TRUE(Logged("format=tsv\"... Error returned as HTTP 404"));
  EXPECT_EQ(Stream::DecodeHTMLChars(R"(""a\"<br>b<c>c")"), "a\"\nb,c");
}

}  // namespace
}  // namespace game
