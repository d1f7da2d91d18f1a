// One open sheet, and the layout of each kind.
#pragma once

#include <optional>
#include <string>

#include "game/prelude.h"
#include "platform/sheets.h"

namespace game {

class Sheet : public Component {
 public:
  // What the back key answers; empty when it does nothing.
  std::string backAnswer;

  explicit Sheet(platform::SheetRequest request) : request_(std::move(request)) {}

  const platform::SheetRequest& Request() const { return request_; }
  // Empty when the request lacks it.
  std::string Field(const std::string& name) const;

  // Tells the request's answer at once and begins to close. Only the first answer counts.
  void Answer(std::string answer);
  // For a button.
  Action Answering(std::string answer) { return Bind(*this, &Sheet::Answer, std::move(answer)); }

  bool IsFullyShown() const;
  bool HasClosed() const;

 private:
  platform::SheetRequest request_;
  std::optional<std::string> answer_;
};

void BuildConsentSheet(Sheet& sheet);
void BuildPurchaseSheet(Sheet& sheet);
void BuildInterstitialAdSheet(Sheet& sheet);
void BuildRewardedAdSheet(Sheet& sheet);
void BuildAdDebuggerSheet(Sheet& sheet);
void BuildLeaderboardSheet(Sheet& sheet);
void BuildShareSheet(Sheet& sheet);
void BuildAdBanner(SceneObject& object);

}  // namespace game
