// The layout of the home screen. It keeps to the edges, so that the diorama shows in the middle.
#include "game/screens/menu/ui_main_menu_screen.h"
#include "game/ui/kit/kit.h"
#include "game/ui/panels/panel_manager.h"

namespace game {
namespace {

using namespace kit;

// Builds the home screen from kit widgets and hands the built objects to UI_MainMenuScreen.
// BuildMainMenuPanel adds that screen first; the builders then take it by reference, bind its
// methods to buttons and fill its fields through Into. Things with several looks, such as a chest
// slot or the spin wheel, are built once for each look and stored in separate fields. The sizes
// below tie the bottom row together: the chest slots, the battle deck between them and the
// tutorial's hand are all placed by them.
constexpr Vec2 kSlotSize{236, 300};
constexpr float kDeckY = theme::kTabBar + 30;
constexpr float kDeckMargin = 24;
constexpr float kShortcutSize = 148, kShortcutWidth = 208;

// The panel's id is captured by value, since the action runs after Open has returned.
Action Open(PanelID overlay) {
  return [overlay] { PanelManager::EnablePanel(overlay); };
}

// A round button with a caption across its foot.
Widget Shortcut(std::string name, Widget icon, Widget caption, Colour colour, Action action) {
  // The disc is 148 high in a box of 176, so its lower edge is 28 above the foot and the 48 high
  // plate covers its last 20. The icon sits 10 above the disc's centre to make up for that.
  return Pressable(std::move(name),
                   Box({
                           Disc(colour, kShortcutSize, {icon.At(anchor::kCentre, {0, 10})}).At(anchor::kTop),
                           Plate(theme::kInk, 24, {caption.FontSize(30).Fill(Edges::Sides(8, 2))}).Across(0, 48),
                       })
                       .Size(kShortcutWidth, 176),
                   std::move(action));
}

Widget Shortcut(std::string name, PictureName icon, LocIDs caption, Colour colour, Action action) {
  return Shortcut(std::move(name), Icon(icon, 104), Label(caption, Type::Small), colour, std::move(action));
}

Widget Offers(UI_MainMenuScreen& screen) {
  const Action toStore = Bind(screen, &UI_MainMenuScreen::GoToStore);
  // Built apart because the screen needs this label itself, in saleButtonTimer, besides the whole
  // button in saleButton.
  const Widget saleTimer = Label(LocIDs::Generic_Replacement, Type::Small).Into(screen.saleButtonTimer);
  return Column({
      Shortcut("StarterPack", Icon("icons/gift", 104).Loop(Idle::Wiggle), Label(LocIDs::Store_Title_FPP, Type::Small),
               theme::kCoin, toStore)
          .Into(screen.begginnerPack),
      Shortcut("PremiumPack", "icons/toybox", LocIDs::Store_Title_Premium, theme::kLegendary, toStore)
          .Into(screen.premiumPack),
      Shortcut("VIP", "icons/vip", LocIDs::VIP, theme::kEpic, Open(PanelID::VIP)),
      Shortcut("VIPRewards", "icons/crown", LocIDs::VIP_Rewards, theme::kEpic, Open(PanelID::VIP))
          .Into(screen.vipRewards),
      Shortcut("Sale", Icon("icons/sell", 104).Loop(Idle::Wiggle), saleTimer, theme::kDanger,
               Bind(screen, &UI_MainMenuScreen::OpenSalePopup))
          .Into(screen.saleButton),
  });
}

// The wheel has two buttons of the same name, so tell them apart by their fields: the active one
// turns and has a dot, the other is muted and shows a time. The dot's box ends 30 from the right,
// at the disc's edge: (208 - 148) / 2 = 30.
Widget Pastimes(UI_MainMenuScreen& screen) {
  return Column({
      Shortcut("SpinWheel", Icon("icons/wheel", 108).Loop(Idle::SlowSpin), Label(LocIDs::Spinwheel_Spin, Type::Small),
               theme::kGem, Open(PanelID::SpinWheel))
          .With({Box({Dot()}).Fill({0, 10, 30, 0})})
          .Into(screen.SpinWheelActive),
      Shortcut("SpinWheel", Icon("icons/wheel", 108), Value({}, Type::Small).Into(screen.spinTimeText), theme::kMuted,
               Open(PanelID::SpinWheel))
          .Into(screen.SpinWheelInactive),
      Shortcut("Pvp", "icons/pvp", LocIDs::VS, theme::kDanger,
               [] { PanelManager::SwitchToScreen(PanelID::MainMenu, PanelID::PvpMain); }),
      Shortcut("Leaderboard", "icons/leaderboard", LocIDs::Achievements, theme::kSky,
               Bind(screen, &UI_MainMenuScreen::OpenLeaderboards))
          .Into(screen.androidLeaderboardButton),
  });
}

// In a slot 300 high the picture's box is 300 - 14 - 92 = 194, enough for the 180 chest. The
// caption reaches from 32 to 98 above the foot, so it overlaps that box by 6.
Widget SlotLook(Colour colour, Widgets picture, Widget caption) {
  return Card(colour, {Box(std::move(picture)).Fill({0, 14, 0, 92}), caption.Across(0, 66, 32, 18)});
}

Widget Slot(UI_MainMenuScreen& screen, ChestTypes type) {
  const bool basic = type == ChestTypes::BasicChest;
  // A reference, since Into must fill the screen's own slot and not a copy.
  ChestSlot& slot = basic ? screen.basicChest : screen.epicChest;
  const auto chest = [basic] {
    return Icon(basic ? PictureName("icons/chest_basic") : PictureName("icons/chest_epic"), 180);
  };

  // The three looks share one box and lie over one another, so the screen has to show one at a
  // time through slot.empty, slot.filling and slot.full.
  Widget empty = SlotLook(theme::kNavy, {chest().Tint(theme::kMuted.WithAlpha(0.45f))},
                          Label(basic ? LocIDs::Basic_Chest : LocIDs::Epic_Chest, Type::Small).Tint(theme::kMuted));
  Widget filling =
      SlotLook(basic ? theme::kSky : theme::kEpic, {chest()},
               Plate(theme::kShade, 26, {Value({}, Type::Small).Fill(Edges::Sides(10, 4)).Into(slot.timeText)}))
          .With({Icon("icons/crown", 62).Tilt(18).At(anchor::kTopLeft, {-6, 14}).Into(slot.chestVIP)});
  Widget full = SlotLook(theme::kCoin, {Rays(theme::kWhite, 210), chest().Loop(Idle::Wiggle)},
                         Label(LocIDs::MenuChest_Ready).Loop(Idle::Pulse));
  Widget count =
      Counter(theme::kDanger, 68).Into(slot.amountText).At(anchor::kTopRight, {12, 16}).Into(slot.amountBadge);
  return Pressable(
             std::string(EnumName(type)),
             Box({empty.Into(slot.empty), filling.Into(slot.filling), full.Into(slot.full), count}).Size(kSlotSize),
             Bind(screen, &UI_MainMenuScreen::OpenChest, type))
      .At(basic ? anchor::kBottomLeft : anchor::kBottomRight, {basic ? kDeckMargin : -kDeckMargin, kDeckY})
      .Enter(basic ? Entrance::FromLeft : Entrance::FromRight)
      .Into(slot.chest);
}

Widget IdleChest(UI_MainMenuScreen& screen) {
  const auto caption = [](LocIDs id) { return Label(id, Type::Small).Fill({24, 4, 24, 6}); };
  // In a height of 112, two insets of 22 leave 68, the bar's own thickness. The left inset of 104
  // lets the 124 wide chest cover the first 20 of the bar.
  const Edges beside{104, 22, 0, 22};
  Widget chest = Icon("icons/chest_idle", 124).At(anchor::kLeft).Setup([&screen](SceneObject& object) {
    screen.idleAnimator = AddAnimator(object, {{"Rest", {}}, {"ANM CoinIn", {.length = 0.3f, .drive = Punch}, "Rest"}});
  });
  return Pressable("IdleChest",
                   Box({
                           Bar(theme::kCoin, 68, {caption(LocIDs::Menu_Chest_Filling)})
                               .Fill(beside)
                               .Into(screen.idleSlider)
                               .Into(screen.idleFilling)
                               .Untouchable(),
                           ButtonFace(theme::kCoin, {caption(LocIDs::MenuChest_Collect), Dot()}, 0.6f)
                               .Fill(beside)
                               .Into(screen.idleFull),
                           chest,
                       })
                       .Height(112),
                   Open(PanelID::IdleRewards));
}

Widget BattleDeck(UI_MainMenuScreen& screen) {
  const Widget label = Amount("icons/swords", Label(LocIDs::Battle, Type::Title), 96);
  // The idle chest, the gap and the button add up to 112 + 8 + 180 = 300, a slot's height. The
  // side inset of 236 + 2 * 24 = 284 leaves 24 between deck and slot, so change these numbers
  // together.
  return Column({
                    IdleChest(screen),
                    PushButton("Battle", label, Bind(screen, &UI_MainMenuScreen::GoToBattleground)).Height(180),
                })
      .Gap(8)
      .Across(0, kSlotSize.y, kDeckY, kSlotSize.x + 2 * kDeckMargin)
      .Enter(Entrance::FromBottom);
}

Widget ChestTutorial(UI_MainMenuScreen& screen) {
  const float aboveSlot = kDeckY + kSlotSize.y;
  // The hand's box has the basic slot's margin and width and starts 16 above its top. It ends at
  // 16 + 180 = 196, below the speech at 230.
  const Widget hand =
      Box({PointingHand()}).Size(kSlotSize.x, 180).At(anchor::kBottomLeft, {kDeckMargin, aboveSlot + 16});
  return Box({
                 Dimmer(0.65f),
                 Box({Speech(LocIDs::FTUE_OpenChest).At(anchor::kTop, {0, -300})}).Into(screen.ftueTopPanel),
                 Box({Speech(LocIDs::FTUE_OpenChest).At(anchor::kBottom, {0, aboveSlot + 230}), hand})
                     .Into(screen.ftueBottomPanel),
             })
      .Named("ChestTutorial")
      .Into(screen.ftuePanel)
      .Setup([&screen](SceneObject& object) {
        screen.ftueAnimator = AddAnimator(object, {{"ANM_FTUE_On1", {.length = 0.3f, .drive = Fade}}});
      })
      .Hidden();
}

}  // namespace

void BuildMainMenuPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::MainMenu);
  panel.allowAndroidBackButton = false;
  panel.panelsToShow = {PanelID::Nav, PanelID::Currency, PanelID::DailyQuestProgress};
  panel.panelsNotToShow = {PanelID::Callouts};
  // Must come before Mount, because the builders bind to this object and write into its fields.
  auto& screen = panel.Owner().Add<UI_MainMenuScreen>();

  const float belowBar = -theme::kTopBar - 20;
  Mount(panel,
        {
            TopRight(IconButton("Settings", "icons/settings", Open(PanelID::Settings))),
            Offers(screen).Width(kShortcutWidth).At(anchor::kTopLeft, {12, belowBar}).Enter(Entrance::FromLeft),
            Pastimes(screen).Width(kShortcutWidth).At(anchor::kTopRight, {-12, belowBar}).Enter(Entrance::FromRight),
            BattleDeck(screen),
            Slot(screen, ChestTypes::EpicChest),
            // The tutorial dims and blocks everything but the chest that it points at.
            ChestTutorial(screen),
            Slot(screen, ChestTypes::BasicChest),
        });
}

}  // namespace game
