// Asks for a sheet and waits for the answer.
#include "game/online/remote/google_spreadsheet_stream.h"

#include "engine/base/strings.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace game {
namespace {

// Fetches one sheet over the web while the game keeps running. FetchSpreadsheet builds a shared
// stream, sends the request and starts a routine on the owning script. The web answer only fills
// response_; the routine looks for it once a frame, and UpdateFetchRequest turns it into a final
// status, the text and the callback. Both the web callback and the routine hold the shared
// pointer, so the stream lives on even if the caller drops the one it was given.
std::string ServiceAddress() { return platform::Service<platform::Settings>().Get("spreadsheetAddress"); }

}  // namespace

std::shared_ptr<const GoogleSpreadsheetStream> GoogleSpreadsheetStream::FetchSpreadsheet(
    std::string spreadsheetDocId, const Ref<Component>& owningScript, ResultCallback onFetchEnded,
    std::string sheetId) {
  if (!owningScript) {
    throw std::invalid_argument(
        "FetchSpreadsheet Invoked. However, you CANNOT have the owningScript be NULL. This is a critical item");
  }
  const auto stream = std::make_shared<GoogleSpreadsheetStream>();
  stream->onFetchEnded_ = std::move(onFetchEnded);
  stream->documentID_ = std::move(spreadsheetDocId);
  stream->sheetID_ = std::move(sheetId);
  if (ServiceAddress().empty()) {
    // A missing address is stored as if it were a failed answer, so the callback hears of it as
    // Failed along the same path as a web error.
    stream->response_.emplace().error = "the settings name no spreadsheet service";
  } else {
    platform::Service<platform::WebClient>().Get(
        stream->FullURL(), [stream](const platform::WebResponse& response) { stream->response_ = response; });
  }
  owningScript->StartRoutine(GoogleDocInteractionCoroutine(stream));
  return stream;
}

std::string GoogleSpreadsheetStream::FullURL() const {
  // With the sheet id "7" the address ends in "format=tsv&gid=7"; with none, the last two places
  // are both empty and it ends in "format=tsv".
  return fmt::format("{}/spreadsheets/d/{}/export?format=tsv{}{}", ServiceAddress(), documentID_,
                     sheetID_.empty() ? "" : "&gid=", sheetID_);
}

Routine GoogleSpreadsheetStream::GoogleDocInteractionCoroutine(std::shared_ptr<GoogleSpreadsheetStream> stream) {
  while (stream->status_ == FetchStatus::Running) {
    stream->UpdateFetchRequest();
    co_await WaitOneFrame();
  }
}

void GoogleSpreadsheetStream::UpdateFetchRequest() {
  if (!response_) return;
  if (response_->error.empty()) {
    status_ = FetchStatus::Success;
    documentContents_ = std::move(response_->body);
  } else {
    Log::Error("Failed to communicate with \"{}\"... Error returned as {}", FullURL(), response_->error);
    status_ = FetchStatus::Failed;
  }
  // Status and text are set before this call, so the callback can read both from the stream. The
  // status is no longer Running, which ends the routine's loop and keeps this to one call.
  if (onFetchEnded_) onFetchEnded_(*this, status_);
}

std::string GoogleSpreadsheetStream::DecodeHTMLChars(std::string_view value) {
  while (value.starts_with('"')) value.remove_prefix(1);
  while (value.ends_with('"')) value.remove_suffix(1);
  // With the outer quotes gone, a cell such as "a<c>b<br>c" becomes "a,b", a line break and "c".
  return ReplaceAll(ReplaceAll(ReplaceAll(std::string(value), "\\", ""), "<br>", "\n"), "<c>", ",");
}

}  // namespace game
