// What a player could see at this moment.
#include "playtest/view.h"

#include <map>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "game/battle/figures/animal.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/master_manager.h"
#include "game/progression/areas/area_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "platform/services.h"
#include "platform/sheets.h"

namespace playtest {
namespace {

using namespace game;

// High enough that the unit in front does not hide the point, low enough that the floor behind it is the unit's tile.
constexpr float kUnitAimHeight = 0.2f;

// Guards the manager lookups below: code that reads panels, popups, units or the wallet asks this
// first, since the managers may not exist or have started during loading.
bool InMainScene() { return MasterManager::Instance() && MasterManager::Instance()->ManagersStarted(); }

// Walks depth first, parents before children. An inactive object or a disabled canvas cuts off
// everything beneath it. The numbering of buttons that share a name follows this order.
void VisitShown(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
  const auto canvas = object.Get<Canvas>();
  if (!object.ActiveInHierarchy() || (canvas && !canvas->IsEnabled())) return;
  visit(object);
  for (const auto& child : object.Children()) VisitShown(*child, visit);
}

void VisitShown(const std::function<void(SceneObject&)>& visit) {
  for (const auto& root : World::Current().Roots()) VisitShown(*root, visit);
}

bool TakesPresses(SceneObject& object) {
  // A control decides alone: one that refuses input is left out even if another component on the
  // object handles presses.
  if (const auto control = object.Get<Control>()) return control->AcceptsInput();
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    return component->IsRunning() && dynamic_cast<const PressHandler*>(component.get());
  });
}

// The middle if that is free, else some other part of it.
std::optional<Vec2i> ReachablePoint(SceneObject& object) {
  // Clipping to the screen first puts the sample points on the visible part of an object that is
  // half scrolled away.
  const Rect rect = RectTransform::Of(object).ScreenRect().Intersection({{}, Screen::Size()});
  if (rect.IsEmpty()) return std::nullopt;
  for (const float y : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
    for (const float x : {0.5f, 0.15f, 0.85f}) {
      const Vec2 point = glm::round(rect.At({x, y}));
      // Being the click target means nothing else takes the click there. The point is rounded
      // before the test, so the pixel tested is the one returned. A rect spanning x 100 to 300 and
      // y 50 to 90 is tried at (200, 70), (130, 70), (270, 70), then along y 60.
      if (Pointer::ClickTargetAt(point) == &object) return FlipY(point);
    }
  }
  return std::nullopt;
}

// The nearest UI entity above the object gives the first half, else the nearest canvas, so the
// object must have one of the two above it.
std::string ButtonName(const SceneObject& object) {
  const auto entity = object.GetInParents<UIEntity>();
  return (entity ? entity->Owner() : object.GetInParents<Canvas>()->Owner()).name + '/' + object.name;
}

std::vector<View::Label> VisibleLabels() {
  std::vector<View::Label> labels;
  VisitShown([&](SceneObject& object) {
    const auto text = object.Get<Text>();
    if (text && !text->text.empty() && text->IsVisible()) {
      labels.push_back({text->text, text->Overflows(), text->HasMissingGlyphs()});
    }
  });
  return labels;
}

}  // namespace

// Its own inverse: on a screen 1080 high, y 100 becomes 980 and 980 becomes 100. Input and screen
// rects count from the bottom, views from the top.
Vec2 FlipY(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

View ShownFrames() {
  View view;
  // Sheets belong to the platform, not the game's managers, so they are read before the check
  // below. This is how the consent sheet is noticed while the game still loads.
  if (auto sheet = platform::Service<platform::Sheets>().FullyShown(); !sheet.empty()) view.sheet = std::move(sheet);
  if (!InMainScene()) return view;
  for (const PanelID panel : PanelManager::FullyShownPanels()) view.panels.emplace_back(EnumName(panel));
  for (const PanelID panel : EnumValues<PanelID>()) {
    if (PanelManager::IsPanelEnabling(panel) || PanelManager::IsPanelDisabling(panel)) {
      view.sliding.emplace_back(EnumName(panel));
    }
  }
  // An alert lies over the open popup.
  for (const auto& popup : {PopupManager::OpenAlert(), PopupManager::CurrentActivePopup()}) {
    // An alert that is still opening is passed over, so the popup beneath it can be reported
    // meanwhile.
    if (popup && popup->IsFullyShown()) {
      view.popup = EnumName(popup->popupID);
      break;
    }
  }
  return view;
}

bool IsFullyShown(std::string_view name) {
  const View view = ShownFrames();
  // A panel that is still sliding does not match. Player::Until asks this before every frame,
  // hence the short view instead of Look.
  return view.popup == name || view.sheet == name || std::ranges::count(view.panels, name) > 0;
}

std::vector<View::Button> ReachableButtons() {
  std::vector<View::Button> buttons;
  std::map<std::string, int> seen;
  VisitShown([&](SceneObject& object) {
    if (!TakesPresses(object)) return;
    if (const auto point = ReachablePoint(object)) {
      const std::string name = ButtonName(object);
      // Only reachable buttons are counted, so three of the same name become "A/B", "A/B#2" and
      // "A/B#3", and the numbers shift down when the first gets covered. A script should not keep
      // a numbered name across changes on screen.
      const int count = ++seen[name];
      buttons.push_back({count == 1 ? name : fmt::format("{}#{}", name, count), *point});
    }
  });
  return buttons;
}

std::vector<View::Unit> UnitsOnField() {
  std::vector<View::Unit> units;
  if (!InMainScene()) return units;
  const BattleManager& battle = MasterManager::BattleManager();
  const Camera& camera = *MasterManager::AreaManager().GetCamera(MenuAreas::GameArea);
  std::vector<Ref<AnimalPrefabContainer>> listed;
  for (const bool player : {true, false}) {
    for (const auto& figure : battle.Side(player)) {
      const Ref<AnimalPrefabContainer> group = figure->PrefabContainer();
      // Several figures can share one container; the first one met stands for the whole group.
      if (std::ranges::count(listed, group) > 0) continue;
      listed.push_back(group);
      // During a battle the point follows that first figure; otherwise it is the container's own
      // position.
      const Vec3 feet = (battle.BattleInProgress() ? figure->Owner() : group->Owner()).Position();
      const Vec2 point = camera.WorldToScreenPoint(feet + kUp * kUnitAimHeight);
      units.push_back({player, group->ID(), group->Rank(), glm::round(FlipY(point))});
    }
  }
  return units;
}

bool Shows(std::string_view text) { return std::ranges::count(VisibleLabels(), text, &View::Label::text) > 0; }

std::optional<Vec2> FindButton(std::string_view name) {
  const auto buttons = ReachableButtons();
  // Matches the numbered names too. The list is built afresh on each call, so a button that is
  // covered, disabled or off screen is not found, and Player::Locate turns that into a Failure.
  const auto found = std::ranges::find(buttons, name, &View::Button::name);
  return found == buttons.end() ? std::nullopt : std::optional<Vec2>(found->at);
}

View Look() {
  View view = ShownFrames();
  view.scene = World::Current().SceneName();
  view.buttons = ReachableButtons();
  view.labels = VisibleLabels();
  view.units = UnitsOnField();
  // Outside the main scene these fields keep their defaults, so a level or coin count of 0 may
  // just mean that the game is still loading.
  if (InMainScene()) {
    view.level = MasterManager::LevelManager().CurrentCampaignLevelIndex();
    view.coins = MasterManager::InventoryManager().GetAmountOfCurrency(Currency::Coins);
    view.gems = MasterManager::InventoryManager().GetAmountOfCurrency(Currency::Gems);
    view.fighting = MasterManager::BattleManager().BattleInProgress();
    for (const PanelID panel : PanelManager::NavigationHistory()) view.history.emplace_back(EnumName(panel));
    view.queued = PopupManager::PendingPopupCount();
  }
  return view;
}

}  // namespace playtest
