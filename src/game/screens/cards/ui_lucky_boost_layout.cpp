// The look of the lucky boost's offer.
#include "engine/animation/animator.h"
#include "game/screens/cards/ui_lucky_boost.h"
#include "game/screens/collection/rarity_style.h"
#include "game/screens/collection/unit_card_widgets.h"
#include "game/ui/kit/kit.h"
#include "game/ui/panels/panel_manager.h"

namespace game {
using namespace kit;

namespace {

// Lays out the lucky boost panel and deals its cards by animation. BuildLuckyBoostPanel adds the
// screen component first, because Choice stores the labels and tiles that it makes in that
// component's fields, to be filled in later. Choice makes the column for one rarity, whose button
// calls LuckyBoost with that rarity. AddDeal then animates the finished row and ties the sounds to
// it.
constexpr float kCardWidth = 316;

// Pass both label slots or neither, as the odds are filled in only when both are given. Without
// them the block still keeps its height of 140, the sum of the two labels' 48 and 92, so the
// buttons of all columns stay level.
Widget Choice(UI_LuckyBoost& screen, AnimalRarity rarity, Ref<UILocLabelBase>* name, Ref<UILocLabelBase>* chance) {
  Widget odds = Column().Gap(0).Height(140);
  if (name && chance) {
    odds.With({Label(Type::Lead).FontSize(38).Height(48).Into(*name),
               Label(LocIDs::LuckyFind_RarityChance, Type::Caption).Height(92).Into(*chance)});
  }
  // Start replaces this text with the cost, or with Free, through priceTMPs.
  const Widget price = Amount("icons/gem", Label(LocIDs::Generic_Replacement).Into(screen.priceTMPs[rarity]));
  return Column({Tag(Label(RarityName(rarity), Type::Small), RarityColour(rarity)).Width(260),
                 Box({UnitCard(kCardWidth).Into(screen.animalTiles[rarity])})
                     .Named("Holder")
                     .Size(kCardWidth, kCardWidth * kUnitCardAspect),
                 odds,
                 PushButton(std::string(EnumName(rarity)), price, Bind(screen, &UI_LuckyBoost::LuckyBoost, rarity))})
      .Gap(14)
      .Width(kCardWidth);
}

// The cards are dealt one after another whenever the panel opens.
void AddDeal(Panel& panel, SceneObject& row) {
  // Each card takes 0.4 of the progress and starts 0.3 after the one before, so neighbours
  // overlap: 0 to 0.4, 0.3 to 0.7, 0.6 to 1. The third ends just as the clip does; a fourth would
  // need shorter steps.
  const auto deal = [](SceneObject& choices, float progress) {
    float start = 0;
    for (const auto& choice : choices.Children()) {
      PopIn(*choice->Find("Holder"), InverseLerp(start, start + 0.4f, progress));
      start += 0.3f;
    }
  };
  // Each card's sound comes 0.1 after that card starts: 0.1, 0.4 and 0.7 against 0, 0.3 and 0.6.
  // Change these together with the steps above.
  const AnimationClip clip{
      .length = 0.8f, .events = {{0, "Open"}, {0.1f, "Common"}, {0.4f, "Epic"}, {0.7f, "Legendary"}}, .drive = deal};
  Animator& animator = AddAnimator(row, {{"Deal", clip}});
  animator.On("Open", UI_LuckyBoost::PlayNewCardSound);
  animator.On("Common", UI_LuckyBoost::PlayCommonCardSound);
  animator.On("Epic", UI_LuckyBoost::PlayEpicCardSound);
  animator.On("Legendary", UI_LuckyBoost::PlayLegendaryCardSound);
  PanelManager::SubscribePreEnable(panel.panelID, Bind(animator, &Animator::Play, "Deal", 0, 0.f));
}

}  // namespace

void BuildLuckyBoostPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::LuckyBoost);
  auto& screen = panel.Owner().Add<UI_LuckyBoost>();
  const Action close = [] { PanelManager::DisablePanel(PanelID::LuckyBoost); };
  panel.OnAndroidBackButton.Subscribe(close);
  // The deal goes by position in the row and not by rarity, so the columns must stay in the order
  // of the Common, Epic and Legendary events.
  Mount(
      panel,
      {PrizeStage(300, Colour::Hex(0x21945F)),
       Column({
                  Icon("icons/clover", 190).Loop(Idle::Wiggle),
                  Ribbon(Label(LocIDs::LuckyFind_Name, Type::Heading), theme::kLegendary),
                  Label(LocIDs::LuckyFind_Choose, Type::Heading).Height(80),
                  Row({Choice(screen, AnimalRarity::Normal, nullptr, nullptr),
                       Choice(screen, AnimalRarity::Epic, &screen.upgradeAnimalTextEpic, &screen.upgradeChanceTextEpic),
                       Choice(screen, AnimalRarity::Legendary, &screen.upgradeAnimalTextLegendary,
                              &screen.upgradeChanceTextLegendary)})
                      .On(Card())
                      .Pad({26, 30, 26, 44})
                      .Gap(12)
                      .Then([&panel](SceneObject& row) { AddDeal(panel, row); }),
                  Space(30),
                  TextButton("Close", LocIDs::LuckyFind_Later, close).Width(440),
              })
           .Fill({24, theme::kTopBar, 24, theme::kMargin})
           .Enter(Entrance::Pop)});
}

}  // namespace game
