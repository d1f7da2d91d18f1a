// The unit kinds and their classes. Member names appear in saves: keep their spelling and order.
#pragma once

#include "game/prelude.h"

namespace game {

NAMED_ENUM(Animals, Deer, Elephant, Boar, Buffalo, Monkey, Gorilla, Lion, Birds, Bear, Giraffe, Panther, Wolf, Kangaroo,
           Fox, Cat, Squirrel, Hippo, Dog, Hawk, Goose, Rhino, Chicken, Ostrich, Horse, Ram, Tiger, Llama, Peacock,
           Camel, Panda, Vulture, Komodo, Turtle, Crocodile, Chameleon, Cobra, Moose, Scorpion, Snail, Wasps,
           RhinoBeetle, Dragonfly, Penguin, ArcticHare)

NAMED_ENUM(AnimalRarity, Normal, Epic, Legendary)

// How a unit fights, and also the type of a hit.
NAMED_ENUM(AnimalTypes, Meelee, Ranged, Flying)

NAMED_ENUM(AnimalUnlockConditions, Progression, CardPacks)

NAMED_ENUM(AnimalWeights, Light, Middle, Heavy)

}  // namespace game
