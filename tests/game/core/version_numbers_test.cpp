// Versions as numbers.
#include "game/core/version_numbers.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The first piece counts thousands and the later ones are joined as digits: 1.8.16 gives 1000 +
// 816, 1.9.0 gives 1000 + 90.
TEST(VersionNumbers, LaterPiecesRunTogether) {
  for (const auto& [text, number] : {std::pair{"1.8.16", 1816}, {"1.9.0", 1090}, {"2", 2000}}) {
    EXPECT_EQ(VersionToInt(text), number);
  }
  EXPECT_THROW(VersionToInt("1.x"), std::invalid_argument);
  EXPECT_TRUE(SupportsVersion("1.0"));
  EXPECT_FALSE(SupportsVersion("99") || SupportsVersion(" "));
}

}  // namespace
}  // namespace game
