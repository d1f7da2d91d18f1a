// The cards on the store's shelves. Each binds its widgets to the offer that it is given.
#pragma once

#include "game/progression/store/store_catalogue.h"
#include "game/ui/kit/widget.h"

namespace game {

class UI_CardPack;
class UI_FeaturedAnimal;
class UI_PremiumPack;

// These fill whatever cell they are given.
Template GemPackCard();
Template CoinPackCard();
Template ChestCard();

// Each makes its component, and stores it in the field.
kit::Widget DealCard(Ref<UI_FeaturedAnimal>& field, bool isNew);
kit::Widget CardPackCard(Ref<UI_CardPack>& field, CardPackTypes type);
kit::Widget BundleCard(Ref<UI_PremiumPack>& field, PremiumPackTypes type);

}  // namespace game
