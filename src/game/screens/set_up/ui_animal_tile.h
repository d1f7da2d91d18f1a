// One unit in the barracks: tap to place it, hold to lift it.
#pragma once

#include "engine/canvas/pointer.h"
#include "game/prelude.h"

namespace game {

class UI_AnimalTileManager;
class StarsContainer;
class UILocLabelBase;

class UI_AnimalTile : public Component, public PressHandler, public HoverHandler {
 public:
  Ref<Image> portrait, background;
  Ref<UILocLabelBase> nameLabel;
  Ref<StarsContainer> stars;
  // These may be absent.
  Ref<Text> rankText;
  Ref<SceneObject> mergeNotifier;
  Ref<Animator> animator;
  // Seconds that a press must last to lift the unit, and pixels that it may stray before it counts as a scroll.
  float dragTime = 0.15f, dragBreakDistance = 70;

  // A tile that is only a picture has no manager.
  void Initialise(int id, int rank, int index, const Ref<UI_AnimalTileManager>& parent = {});
  void UpdateInfo(int id, int rank, int index) { Initialise(id, rank, index, tileManager_); }
  void UpdateRank(int newRank);
  void Refresh();
  void ShowMergeableAnim();
  void PlayMerge();
  void EndMerging() { isMerging_ = false; }
  void UpdateStars();
  void UpdateMergeableNotifier();

  int CurrentAnimalID() const { return id_; }
  int CurrentAnimalRank() const { return rank_; }
  // The army id.
  int CurrentAnimalIndex() const { return index_; }
  bool CheckForMergeable(int animalID, int animalRank) const { return id_ == animalID && rank_ == animalRank; }
  bool IsTile(int id, int rank, int index) const { return CheckForMergeable(id, rank) && index_ == index; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void PlaceAnimal();
  void Update() override;
  void OnDisable() override;

 private:
  void Lift();
  void ShowIdle();
  void ForgetHover();

  Ref<UI_AnimalTileManager> tileManager_;
  int id_ = -1, rank_ = 0, index_ = -1;
  Vec2 startPoint_{0};
  float dragCount_ = 0;
  bool clicked_ = false, isMerging_ = false;
};

// The name and rank that float over a held unit.
class AnimalInfoPreviewOnScreen : public Component {
 public:
  Ref<UILocLabelBase> name;
  Ref<StarsContainer> stars;

  void UpdateInfo(int animalID, int rank);
};

inline constexpr Vec2 kBarracksTileSize{188, 232};

// Templates: a tile of the barracks, a tile that is only a picture, and the label over a held unit.
Template BarracksTileTemplate();
Template PictureTileTemplate();
Template HeldUnitLabelTemplate();

}  // namespace game
