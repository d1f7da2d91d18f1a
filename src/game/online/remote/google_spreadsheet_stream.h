// Fetches one sheet of a published spreadsheet as tab-separated text, from the service that the settings name.
#pragma once

#include <memory>
#include <optional>

#include "game/prelude.h"
#include "platform/web_client.h"

namespace game {

class GoogleSpreadsheetStream {
 public:
  enum class FetchStatus { Running, Failed, Success };
  using ResultCallback = std::function<void(const GoogleSpreadsheetStream&, FetchStatus)>;

  // The callback runs once, unless the owner's object is switched off first. No sheet id means the default sheet.
  static std::shared_ptr<const GoogleSpreadsheetStream> FetchSpreadsheet(std::string spreadsheetDocId,
                                                                         const Ref<Component>& owningScript,
                                                                         ResultCallback onFetchEnded,
                                                                         std::string sheetId = {});
  // Undoes the escaping of a cell.
  static std::string DecodeHTMLChars(std::string_view value);

  FetchStatus Status() const { return status_; }
  const std::string& DocumentID() const { return documentID_; }
  const std::string& SheetID() const { return sheetID_; }
  // Empty until the fetch has succeeded.
  const std::string& DocumentContents() const { return documentContents_; }
  std::string FullURL() const;

 private:
  static Routine GoogleDocInteractionCoroutine(std::shared_ptr<GoogleSpreadsheetStream> stream);
  void UpdateFetchRequest();

  ResultCallback onFetchEnded_;
  std::optional<platform::WebResponse> response_;
  FetchStatus status_ = FetchStatus::Running;
  std::string documentID_, sheetID_, documentContents_;
};

}  // namespace game
