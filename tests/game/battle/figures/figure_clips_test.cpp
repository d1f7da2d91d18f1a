// Which moves a figure's controller accepts.
#include "game/battle/figures/figure_clips.h"

#include <gtest/gtest.h>

#include "engine/base/assets.h"
#include "engine/base/data.h"

namespace game {
namespace {

TEST(FigureClips, AnAttackThatRaisesNoHitIsRejectedForFiguresAndBosses) {
  const auto read = [](std::string_view attack) {
    const Data clips = Data::Parse(fmt::format(R"({{"rig": "walker"{}}})", attack), "clips");
    ReadFigureClips(clips);
    ReadBossClips(clips);
  };
  EXPECT_NO_THROW(read(""));
  EXPECT_NO_THROW(read(R"(, "attack": "Jab")"));
  EXPECT_NO_THROW(read(R"(, "attack": {"move": "Jab", "events": [{"at": 0.5, "name": "Attack"}]})"));
  for (const char* attack :
       {R"(, "attack": "Bite")", R"(, "attack": {"move": "Jab", "events": [{"at": 0.5, "name": "Cheer"}]})"}) {
    EXPECT_THROW(read(attack), AssetError) << attack;
  }
}

}  // namespace
}  // namespace game
