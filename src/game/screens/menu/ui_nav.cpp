// The five-tab bar at the bottom of the menu screens.
#include "game/screens/menu/ui_nav.h"

#include "engine/animation/animator.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/panels/panel_manager_extensions.h"

namespace game {
namespace {

constexpr EnumArray<UI_Nav::NavIndexes, PanelID> kTabPanels{PanelID::Store, PanelID::Collection, PanelID::MainMenu,
                                                            PanelID::Challenges, PanelID::Missions};

// Triggers latch, also while the bar is hidden, so the opposite one is withdrawn.
void Mark(Animator& tab, bool selected) {
  tab.ResetTrigger(selected ? "UnSelected" : "Pressed");
  tab.SetTrigger(selected ? "Pressed" : "UnSelected");
}

}  // namespace

void UI_Nav::Start() {
  PanelManager::SubscribePreEnable(PanelID::Nav, Bind(*this, &UI_Nav::WhenEnabled));
  // Back leads home from any tab: the history may hold another tab, or a battle's last screen.
  for (const PanelID tab : kTabPanels.values) {
    if (tab == PanelID::MainMenu) continue;
    PanelManager::Panels()[tab]->OnAndroidBackButton.Subscribe(Bind(*this, &UI_Nav::OpenTab, NavIndexes::Home));
  }
  WhenEnabled();
}

void UI_Nav::WhenEnabled() {
  const bool locked = MasterManager::LevelManager().CurrentCampaignLevelIndex() < Global::challengesUnlockLevel;
  if (challengesLocked) challengesLocked->SetActive(locked);
  if (challengesUnlocked) challengesUnlocked->SetActive(!locked);

  // A tab's screen that opens together with the bar has just selected itself, which also lifted the suppression.
  const bool keep = std::exchange(supressOnEnable_, false) || PanelManager::IsPanelEnabled(GetCurrentlyActivePanel());
  if (currentIndex_ && !keep) {
    buttonAnimators[*currentIndex_]->ResetTrigger("Pressed");
    buttonAnimators[*currentIndex_]->Play("Unselected");
  }
  if (!currentIndex_ || !keep) currentIndex_ = startingIndex;
  // Also for a kept tab, whose animator forgot it while the bar was hidden.
  Mark(*buttonAnimators[*currentIndex_], true);
}

void UI_Nav::PressNavIcon(NavIndexes indexPressed, bool suppressOnNextEnable) {
  supressOnEnable_ = suppressOnNextEnable;
  UpdateAnimators(indexPressed);
}

void UI_Nav::UpdateAnimators(NavIndexes indexPressed) {
  if (currentIndex_ == indexPressed) return;
  if (currentIndex_) Mark(*buttonAnimators[*currentIndex_], false);
  currentIndex_ = indexPressed;
  Mark(*buttonAnimators[indexPressed], true);
}

void UI_Nav::OpenTab(NavIndexes tab) {
  UpdateAnimators(tab);
  auto others = PanelManagerExtensions::ConvertToList(kTabPanels.values);
  std::erase(others, kTabPanels[tab]);
  PanelManager::TransitionMultiple(others, {kTabPanels[tab]});
}

PanelID UI_Nav::GetCurrentlyActivePanel() const { return kTabPanels[currentIndex_.value_or(NavIndexes::Home)]; }

}  // namespace game
