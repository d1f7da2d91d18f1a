// The popup that offers coin or gem packs when the purse is short.
#pragma once

#include "game/prelude.h"

namespace game {

enum class Currency;
class UILocLabelBase;

// Sits on the popup's own object.
class UI_MiniStore : public Component {
 public:
  Ref<UILocLabelBase> Title;
  Ref<SceneObject> coinsParent, gemsParent;

  // Call it right after queueing the popup.
  void SetInfo(Currency currency);
  void Initialize();
  // Stops the looping sound.
  void WhenDisabled();

  // However the popup was closed.
  void OnDisable() override { WhenDisabled(); }

 private:
  void FillCopies();

  bool initialized_ = false;
};

void BuildMiniStorePopup(SceneObject& parent);

}  // namespace game
