// The products that are sold for money, and how a purchase can end.
#pragma once

#include <functional>

#include "game/prelude.h"

namespace game {

NAMED_ENUM(PurchaseTypes, RestorePurchase, FPPStarterPack, PremiumPack_1, TinyGemPack, SmallGemPack, NormalGemPack,
           LargeGemPack, HugeGemPack, MassiveGemPack, PuppyChest, BeastChest, KingdomChest, VIPSubscriptionWeekly,
           VIPSubscriptionMonthly, VIPSubscriptionYearly, AnimalPackArctic)

NAMED_ENUM(PurchaseResult, Success, Failure, BadProductID, NotInitialised, AlreadyOwned)
using PurchaseResultDelegate = std::function<void(PurchaseResult, PurchaseTypes)>;

}  // namespace game
