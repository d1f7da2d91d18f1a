// Builds fight and menu environments from their files. docs/art.md has the format.
#pragma once

#include <string_view>

#include "game/prelude.h"

namespace game {

// `resource` is a path below assets/environments without ".json", such as "MenuPrefabs/Bedroom". The template is empty
// when there is no such file; otherwise its root gets an EnvironmentAreaController.
Template EnvironmentTemplate(std::string_view resource);
// A prop that environments include, by its name in assets/environments/props.
Template PropTemplate(std::string_view name);

// The menu's idle chest: its clips, below assets/, and its model.
inline constexpr std::string_view kIdleChestClips = "environments/idle_chest.json", kIdleChestModel = "props/IdleChest";
// Below assets/effects, without ".json".
inline constexpr std::string_view kIdleChestGlow = "IdleChestGlow";

}  // namespace game
