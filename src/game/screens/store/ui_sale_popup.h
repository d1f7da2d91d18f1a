// The popup that announces a sale. Its texts, look and end come from the remote settings.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

enum class LocIDs;
class UILocLabelBase;

class UI_SalePopup : public Component {
 public:
  struct InfoContainer {
    Ref<SceneObject> rootContainer;
    Ref<UILocLabelBase> timerText, titleText, bodyText1, bodyText2;
  };

  LocIDs timerLocID{};
  // One for each prepared look.
  std::vector<InfoContainer> infoContainers;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  const InfoContainer& Chosen() const;
};

void BuildSalePopup(SceneObject& parent);

}  // namespace game
