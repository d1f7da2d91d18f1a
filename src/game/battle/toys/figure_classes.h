// The figure classes that a unit file can name.
#pragma once

#include "game/prelude.h"

namespace game {

class Animal;

// Adds the class's component to a figure's object.
using FigureClass = Animal& (*)(SceneObject&);

// Null for an unknown name.
FigureClass FindFigureClass(std::string_view name);

}  // namespace game
