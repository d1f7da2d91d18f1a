// The kinds of pooled effect. Each but None is drawn from assets/effects/<name>.json.
#pragma once

#include "game/prelude.h"

namespace game {

NAMED_ENUM(FXTypes, None, SmokePuff, AnimalDeathSmall, AnimalDropSmall, AnimalTrailSmall, AnimalAttackSmall,
           AnimalMergeSmall, AnimalDeathMedium, AnimalDropMedium, AnimalTrailMedium, AnimalAttackMedium,
           AnimalMergeMedium, AnimalDeathLarge, AnimalDropLarge, AnimalTrailLarge, AnimalAttackLarge, AnimalMergeLarge,
           ToxicCloudSmall, BarrelBurstMedium, EnemyDeathSmall, EnemyDeathMedium, EnemyDeathLarge, NutImpactSmall,
           HankeyImpactSmall, MenuCoinDeath, StunBurst, BambooImpactSmall, SpitImpactSmall, BossCoinDrop,
           PoisonPoolSmall, PoisonImpactSmall, FoodHealBurst, AnimalFoodHeal, WaterImpactSmall, StunSmall, StunMedium,
           StunLarge, TauntMedium, CharmMedium, PoisonMedium, BorkSmall, BorkMedium, BorkLarge, SlowSmall, SlowMedium,
           SlowLarge, HelicopterTarget)

// Recycle hands out a fixed ring of copies in turn, playing or not. Expand grows, and a copy must be handed back.
NAMED_ENUM(PoolBehaviourType, Recycle, Expand)

}  // namespace game
