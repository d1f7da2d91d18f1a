// The screens that code outside the interface calls.
#pragma once

#include "game/prelude.h"

namespace game {

class UI_AnimalInfoPanel;
class UI_BattlefieldSetUp;
class UI_CollectionScreen;
class UI_CurrencyPanel;
class UI_HUD;
class UI_MainMenuScreen;
class UI_MissionNotifier;
class UI_MissionsScreen;
class UI_Nav;
class UI_NewAnimalUnlock;
class UI_NewCard;
class UI_PvpMain;
class UI_RewardScreen;
class UI_StageSelect;
class UI_StoreScreen;
class UI_ToyPreview;

class UIManager : public Component {
 public:
  Ref<UI_CurrencyPanel> currencyPanel;
  Ref<UI_AnimalInfoPanel> animalInfoPanel;
  Ref<UI_RewardScreen> rewardMoment;
  Ref<UI_MainMenuScreen> mainMenuScreen;
  Ref<UI_HUD> uiHud;
  Ref<UI_BattlefieldSetUp> battleFieldSetup;
  Ref<UI_CollectionScreen> collectionScreen;
  Ref<UI_MissionsScreen> missionsScreen;
  Ref<UI_MissionNotifier> missionNotifier;
  Ref<UI_NewAnimalUnlock> newAnimalUnlock;
  Ref<UI_NewCard> newCard;
  Ref<UI_Nav> nav;
  Ref<UI_StageSelect> stageSelect;
  Ref<UI_StoreScreen> storeScreen;
  Ref<UI_ToyPreview> toyPreview;
  Ref<UI_PvpMain> pvpMain;

  // Takes each screen from its panel's own object, so the panel manager must have started.
  void Initialise();
};

}  // namespace game
