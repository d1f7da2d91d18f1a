// The picture check and the loader read a picture's size in the one way, and refuse the same sizes.
#include "engine/render/svg_markup.h"

#include <gmock/gmock.h>

#include <optional>

#include "engine/base/data.h"
#include "engine/render/bitmap.h"

namespace engine {
namespace {

// Both branches put one root's attributes into a whole picture and hand the same text to three
// functions: one that measures it, one that checks it and one that draws it. They must agree, or a
// picture could pass the check and still fail to load.
TEST(SvgMarkup, TheCheckAndTheLoaderReadTheSizeAlike) {
  struct Case {
    const char* root;
    std::optional<Vec2> size;
    // A case without a size must name its failure, since HasSubstr builds a string from this
    // pointer and null is not allowed there.
    const char* failure = nullptr;
  };
  constexpr const char* kNotFour = R"(is not four numbers)";
  constexpr const char* kNoArea = "has no area: its width and height must be positive";
  constexpr const char* kNoSize = "needs a viewBox, or a width and height in pixels";
  // The size is the last two numbers of the view box: "-1,-2 , 8.5e1,.5" gives 85 by 0.5 and the
  // origin drops out. An empty viewBox still counts as given, so the good width and height beside
  // it do not rescue it, and a zero width without a view box is reported as a missing size.
  const Case cases[] = {
      {R"(viewBox="0 0 8 6")", Vec2{8, 6}},
      {R"(viewBox=" -1,-2 , 8.5e1,.5 ")", Vec2{85, 0.5f}},
      {R"(viewBox="0 0 +8 1E1")", Vec2{8, 10}},
      // The view box wins over the size it is shown at.
      {R"(viewBox="0 0 8 6" width="80" height="60")", Vec2{8, 6}},
      {R"(width="8px" height=" 6 ")", Vec2{8, 6}},
      {R"(viewBox="0 0 zz zz")", {}, kNotFour},
      {R"(viewBox="0 0 8")", {}, kNotFour},
      {R"(viewBox="0 0 8 6 1")", {}, kNotFour},
      {R"(viewBox="0 0 8. 6")", {}, kNotFour},
      {R"(viewBox="0 0 1e 6")", {}, kNotFour},
      {R"(viewBox="0 0 inf 6")", {}, kNotFour},
      {R"(viewBox="0 0 8,,6")", {}, kNotFour},
      {R"(viewBox="0 0 8px 6")", {}, kNotFour},
      {R"(viewBox="0 0 0 0")", {}, kNoArea},
      {R"(viewBox="0 0 -8 6")", {}, kNoArea},
      {R"(viewBox="" width="8" height="6")", {}, kNotFour},
      {R"(width="8")", {}, kNoSize},
      {R"(width="50%" height="6")", {}, kNoSize},
      {R"(width="8mm" height="6mm")", {}, kNoSize},
      {R"(width="0" height="6")", {}, kNoSize},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.root);
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}><rect width="1" height="1"/></svg>)", test.root);
    if (test.size) {
      EXPECT_EQ(SvgMarkupSize(svg, "pic.svg"), *test.size);
      EXPECT_NO_THROW(CheckSvgMarkup(svg, "pic.svg"));
      EXPECT_NO_THROW(RasteriseSvgText(svg, "pic.svg", {4, 4}));
    } else {
      // The message must open with the picture's name, so that whoever reads the error knows which
      // file to mend.
      const auto refused = testing::ThrowsMessage<AssetError>(
          testing::AllOf(testing::StartsWith("pic.svg: "), testing::HasSubstr(test.failure)));
      EXPECT_THAT([&] { SvgMarkupSize(svg, "pic.svg"); }, refused);
      EXPECT_THAT([&] { CheckSvgMarkup(svg, "pic.svg"); }, refused);
      EXPECT_THAT([&] { RasteriseSvgText(svg, "pic.svg", {4, 4}); }, refused);
    }
  }
}

}  // namespace
}  // namespace engine
