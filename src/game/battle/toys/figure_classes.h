// The figure classes that a unit file can name.
#pragma once

#include <span>
#include <string_view>

#include "game/prelude.h"

namespace game {

class Animal;

// Adds the class's component to a figure's object.
using FigureClass = Animal& (*)(SceneObject&);

// Null for an unknown name.
FigureClass FindFigureClass(std::string_view name);
// Every name that FindFigureClass knows, for an error to suggest the nearest.
std::span<const std::string_view> FigureClassNames();

}  // namespace game
