// Asks the player for a review, and opens the game's store page.
#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

class RateMe : public Component {
 public:
  enum class InitStates { Uninitialised, Initialising, Ready };
  // Where the store's id for the game comes from: `appleGameID`, or the store's lookup service.
  enum class URLType { Manual, AppleSearchAPI };

  static constexpr std::string_view appIDPlayerPrefsKey = "Rate_AppID";

  // For a store that knows the game by an id of its own instead of the application's. Only then do the next two count.
  bool storeHasOwnIds = false;
  URLType urlType = URLType::Manual;
  std::string appleGameID;

  void InitRateMe();
  // False, showing nothing, until it is ready.
  bool ShowRateMe();
  // Opens nothing unless the settings name a store.
  void OpenAppStore();
  bool CompareVersionNum(float /*versionNum*/) const { return false; }

 private:
  Routine LookUpAppID();

  std::string appID_;
  InitStates initState_ = InitStates::Uninitialised;
};

}  // namespace game
