// The layout of the title screen: the logo over the menu's diorama, and the start button.
#include "game/art/audio_triggers.h"
#include "game/screens/menu/ui_splash_screen.h"
#include "game/ui/kit/kit.h"

namespace game {

using namespace kit;

// Builds the splash panel and ties its parts together: the button calls
// UI_SplashScreen::StartGame, and the screen's onShown event starts the music that StartGame later
// stops.
void BuildSplashPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::Splash);
  panel.allowAndroidBackButton = false;
  auto& screen = panel.Owner().Add<UI_SplashScreen>();
  auto& music = panel.Owner().Add<BasicAudioPlay>();
  // Subscribed while the panel is being built, because onShown is raised just once, from Start,
  // and a later subscriber would miss it and leave the title silent.
  screen.onShown.Subscribe(&music, [&music] { music.PlayAudio("MUSIC_Splash2"); });

  Mount(panel,
        {
            Box({Rays(theme::kWhite.WithAlpha(0.55f), 1250), Picture("title/logo").Loop(Idle::Bob)})
                .Size(920, 560)
                .At(anchor::kTop, {0, -130})
                .Enter(Entrance::FromTop),
            Box({PrimaryButton("Start", LocIDs::Tap_To_Play, Bind(screen, &UI_SplashScreen::StartGame)).Width(640)})
                .Across(0, theme::kPrimaryButton.y, 190)
                .Loop(Idle::Pulse)
                .Enter(Entrance::FromBottom),
        });
}

}  // namespace game
