// Sheets: the dialogs that a phone's system would lay over the game. A service asks for one by name; the application
// draws it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Each sheet, with what it is given and the answers that it can give.
namespace sheet {

inline constexpr std::string_view kConsent = "Consent";    // Accept, Refuse
inline constexpr std::string_view kPurchase = "Purchase";  // fields product, price, perhaps owned; Buy, Cancel
inline constexpr std::string_view kInterstitialAd = "InterstitialAd";  // Close
inline constexpr std::string_view kRewardedAd = "RewardedAd";          // Watched, or Close when it is left early
inline constexpr std::string_view kAdDebugger = "AdDebugger";          // rows of subject, state; Close
inline constexpr std::string_view kLeaderboard = "Leaderboard";  // rows of place, player (empty: oneself), score; Close
inline constexpr std::string_view kShare = "Share";              // fields text, file; Close

}  // namespace sheet

struct SheetRequest {
  std::string_view name;
  std::map<std::string, std::string> fields{};
  std::vector<std::vector<std::string>> rows{};
  // Optional. Runs once, as the answer is given; the sheet slides away after it.
  std::function<void(std::string_view answer)> onAnswer{};
};

class Sheets {
 public:
  virtual ~Sheets() = default;

  // One is open at a time and the rest wait. An open sheet takes every tap and the back key.
  virtual void Show(SheetRequest request) = 0;
  // The name of the sheet that has finished opening and has not begun to close; else empty.
  virtual std::string FullyShown() const = 0;
  // The strip of advertising along the bottom edge, which blocks nothing.
  virtual void SetBannerShown(bool shown) = 0;
};

}  // namespace platform
