// The description of a piece of interface. Layouts nest these and mount them.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/canvas/rect.h"
#include "game/prelude.h"

namespace game::kit {

class Widget;
using Widgets = std::vector<Widget>;

// How a widget arrives when its panel or popup opens; it leaves the same way.
enum class Entrance { Pop, FromTop, FromBottom, FromLeft, FromRight };
// A motion that never stops.
enum class Idle { Bob, Pulse, Wiggle, Spin, SlowSpin };

// A widget that is given no size fills its parent; in a row or column it takes its content's size along the line.
// Every modifier returns the widget, so they chain. Mount a widget within the builder that made it.
class Widget {
 public:
  using Step = std::function<void(SceneObject&)>;

  explicit Widget(std::string name, Widgets children = {});
  Widget(const Widget&);
  Widget(Widget&&) noexcept;
  Widget& operator=(const Widget&);
  Widget& operator=(Widget&&) noexcept;
  ~Widget();

  // Size and place.

  Widget& Size(float width, float height) { return Width(width).Height(height); }
  Widget& Size(Vec2 size) { return Size(size.x, size.y); }
  Widget& Width(float width);
  Widget& Height(float height);
  // Takes a share of the spare room along its row or column.
  Widget& Grow(float share = 1);
  // These three place it by hand, outside any row or column.
  // Pins a point of the widget to the same point of its parent. Without a width it spans the parent; a row, column,
  // grid or label without a height takes its content's.
  Widget& At(Vec2 anchorPoint, Vec2 position = {});
  Widget& Fill(Edges margins = {});
  // As wide as the parent less the margins, at its bottom (0), middle (0.5) or top (1).
  Widget& Across(float anchorY, float height, float y = 0, float sideMargin = 0);
  // Makes a row or column that is placed with At just as wide as its content.
  Widget& FitWidth();
  // In a wide window, reaches beyond the column to the window's sides.
  Widget& CoverScreen();
  Widget& Tilt(float degrees);

  // For rows, columns, grids and scroll lists.

  Widget& Gap(float spacing);
  Widget& Pad(Edges padding);
  Widget& Pad(float all) { return Pad(Edges::All(all)); }
  // Where the children gather; for a label, where its text lies.
  Widget& Align(Vec2 alignment);

  // Look.

  // Gives a row, column or box the look of a Card, Well or Plate.
  Widget& On(const Widget& surface);
  // Tints the widget's own picture or letters.
  Widget& Tint(Colour colour);
  Widget& FontSize(float size);
  // Lets a label break into lines.
  Widget& Wrap();
  Widget& Clip();
  Widget& Enter(Entrance entrance);
  Widget& Loop(Idle motion);

  // Wiring.

  // A button is known to scripts as "<its panel, popup or sheet>/<its name>".
  Widget& Named(std::string name);
  Widget& Hidden();
  // Stops taps from reaching what lies behind. Only cards, buttons, lists, dimmers and backdrops do so by themselves.
  Widget& Solid();
  // Lets every tap pass through it and its children.
  Widget& Untouchable();
  // Adds children, in front of those that it has.
  Widget& With(Widgets children);
  // Runs on the widget's object before its children are built.
  Widget& Setup(Step step);
  // Runs on the widget's object after its children are built.
  Widget& Then(Step step);

  Widget& Into(Ref<SceneObject>& field);
  // Stores the first T on the widget or below it.
  template <class T>
  Widget& Into(Ref<T>& field) {
    return Then([&field](SceneObject& object) { field = Require<T>(object); });
  }
  // Appends it to a list instead.
  template <class T>
  Widget& Into(std::vector<Ref<T>>& list) {
    return Then([&list](SceneObject& object) { list.push_back(Require<T>(object)); });
  }

  // Builds it as a new last child.
  SceneObject& MountIn(SceneObject& parent) const;
  // Builds it on an object that exists, such as the root of a template.
  void BuildOn(SceneObject& object) const;

 private:
  template <class T>
  static Ref<T> Require(SceneObject& object) {
    if constexpr (std::same_as<T, SceneObject>) {
      return object;
    } else {
      Ref<T> found = object.GetInChildren<T>(Search::IncludeInactive);
      if (!found) ThrowMissing(object, typeid(T));
      return found;
    }
  }
  [[noreturn]] static void ThrowMissing(const SceneObject& object, const std::type_info& type);

  std::string name_;
  Widgets children_;
  std::vector<Step> before_, after_;
};

void Mount(SceneObject& parent, const Widgets& widgets);
inline void Mount(Component& on, const Widgets& widgets) { Mount(on.Owner(), widgets); }

// The object's component of that type, which is added if it has none.
template <class T>
T& Ensure(SceneObject& object) {
  const Ref<T> found = object.Get<T>();
  return found ? *found : object.Add<T>();
}

}  // namespace game::kit
