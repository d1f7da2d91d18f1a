// Pools the flyouts and keeps them over their units while the camera moves.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class AnimalPrefabContainer;
class CurrencyFlyout;
class StarsFlyout;
struct AnimalUnit;
enum class Currency;

class FlyoutManager : public Component {
 public:
  static inline Ref<FlyoutManager> instance;

  Ref<SceneObject> flyoutParent;
  Template currencyFlyoutPrefab, mergeStarsPrefab;
  int currencyFlyoutPoolSize = 1, mergeStarsPoolSize = 1;

  void OnCreate() override;
  void Initialise();

  void ShowCurrencyFlyout(const Ref<SceneObject>& target, Currency type, int amount);
  void ShowStarsFlyout(const Ref<SceneObject>& target, int rank, int id, const AnimalUnit& unit);
  // Over a group that has just been merged.
  void ShowStarsFlyout(const AnimalPrefabContainer& group);
  void UpdateFlyoutPositions();
  void DisableAllFlyouts();

 private:
  // Slots are used in turn, even when their flyout still shows.
  template <class Flyout>
  struct Pool {
    struct Slot {
      Ref<Flyout> flyout;
      Ref<SceneObject> target;
    };
    std::vector<Slot> slots;
    std::size_t index = 0;

    void Fill(const Template& source, int size, SceneObject& parent);
    Flyout& ShowNext(const Ref<SceneObject>& target);
    void Follow();
    void Hide();
  };

  Pool<CurrencyFlyout> currencyFlyouts_;
  Pool<StarsFlyout> starsFlyouts_;
};

// The panel, and beside it the manager, whose object stays active.
void BuildFlyoutsPanel(SceneObject& parent);

}  // namespace game
