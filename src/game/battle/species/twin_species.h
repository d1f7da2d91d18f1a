// The species that fight just as a toy does, with clips, sounds and effects of their own.
#pragma once

#include "game/battle/species/legacy_animal.h"
#include "game/battle/toys/chance_toys.h"
#include "game/battle/toys/leaping_toys.h"
#include "game/battle/toys/ranged_toys.h"
#include "game/battle/toys/reacting_toys.h"
#include "game/battle/toys/timed_toys.h"
#include "game/battle/toys/trick_toys.h"

namespace game {

// Makes each species out of a toy's behaviour by wrapping the toy class in Legacy and setting the
// differences in the constructor. PerkEvent stores a clip event and its operation, which
// Legacy::Configure connects once the model has an animator. PerkMove, or a direct write to the
// twin's fields, replaces triggers and sounds. Lacks notes an effect field that Configure empties
// after the twin has configured itself. These settings belong in constructors because Configure
// reads them later.
class Animal_Buffalo : public Legacy<Toy_BeanieBeast> {
 public:
  Animal_Buffalo() { perkSound_ = "Perk_Buffalo"; }
};

class Animal_Cat : public Legacy<Toy_BlockyMan> {
 public:
  Animal_Cat() {
    perkSound_ = "Perk_Cat";
    Lacks(attackPFX);
    // When the cat is disabled, only CleanUp runs and the twin's OnDisable is passed over.
    keepsEffectsWhenDisabled_ = true;
    // A cat on the menu that finds no target is put into the Idle state after the twin's own
    // handling.
    idlesOnTheMenu_ = true;
  }
};

class Animal_Deer : public Legacy<Toy_FairyPrincess> {
 public:
  Animal_Deer() {
    perkSound_ = "Perk_Deer";
    Lacks(jumpFX);
    keepsEffectsWhenDisabled_ = true;
  }
};

class Animal_Dog : public Legacy<Toy_LoveBear> {
 public:
  Animal_Dog() {
    // Bark is inherited, so PerkEvent deduces the class that declares it, and its cast goes up to
    // that base.
    PerkEvent("Bark", &Animal_Dog::Bark);
    // Trigger and sound are set one by one, since PerkMove would write perkSound_ and not
    // momentSound_.
    perkTrigger_ = "Shout";
    momentSound_ = "Perk_Dog";
    keepsEffectsWhenDisabled_ = true;
  }
};

class Animal_Elephant : public Legacy<Toy_RoboDog> {
 public:
  Animal_Elephant() {
    PerkEvent("Stomp", &Animal_Elephant::Stomp);
    PerkMove("Slam", "Perk_Elephant");
    keepsEffectsWhenDisabled_ = true;
  }
};

class Animal_Giraffe : public Legacy<Toy_BlockyKnight> {
 public:
  Animal_Giraffe() {
    PerkEvent("Thrash", &Animal_Giraffe::Thrash);
    PerkMove("Slam", "Perk_Giraffe");
  }
};

class Animal_Goose : public Legacy<Toy_ChipperChimp> {
 public:
  Animal_Goose() {
    PerkEvent("Honk", &Animal_Goose::Honk);
    perkTrigger_ = "Shout";
    momentSound_ = "Perk_Goose";
  }
};

class Animal_Gorilla : public Legacy<Toy_ArmyTank> {
 public:
  Animal_Gorilla() { shotSound_ = "Perk_Gorilla"; }
};

class Animal_Horse : public Legacy<Toy_MegaSaurus> {
 public:
  Animal_Horse() {
    PerkEvent("HorseKick", &Animal_Horse::HorseKick);
    PerkMove("Slam", "Perk_Horse");
  }
};

class Animal_Kangaroo : public Legacy<Toy_MrPunchy> {
 public:
  Animal_Kangaroo() {
    PerkEvent("StunPunch", &Animal_Kangaroo::StunPunch);
    PerkMove("Kick", "Perk_Kangaroo");
    // Lacks keeps the address of the field and not its present value, so it can empty what
    // Configure puts there later. It holds one address: a second call would replace the first.
    Lacks(stunFX);
  }
};

class Animal_Lion : public Legacy<Toy_CombatBot> {
 public:
  Animal_Lion() {
    PerkEvent("BleedAnimal", &Animal_Lion::BleedAnimal);
    PerkMove("BigAttack", "Perk_Lion");
    // Set in the constructor's body, this runs after the twin's constructor and so overrides the
    // value left there.
    restartsBleedFX_ = false;
    keepsEffectsWhenDisabled_ = true;
  }
};

class Animal_Llama : public Legacy<Toy_RescueRacer> {
 public:
  Animal_Llama() {
    PerkEvent("Taunt", &Animal_Llama::Taunt);
    PerkMove("Shout", "Perk_Llama");
    Lacks(sirenPFX);
  }
};

class Animal_Monkey : public Legacy<Toy_CombatJOE> {
 public:
  Animal_Monkey() {
    perkSound_ = "Perk_Monkey";
    Lacks(muzzleFlashFX);
  }
};

class Animal_Panther : public Legacy<Toy_Overlord> {
 public:
  Animal_Panther() {
    PerkEvent("BehindAttack", &Animal_Panther::BehindAttack);
    PerkMove("BigAttack", "Perk_Panther");
  }
};

class Animal_Peacock : public Legacy<Toy_PiggyBank> {
 public:
  Animal_Peacock() {
    PerkEvent("Dance", &Animal_Peacock::Dance);
    PerkMove("Slam", "Perk_Peacock");
  }
};

class Animal_Ram : public Legacy<Toy_Pony> {
 public:
  Animal_Ram() {
    PerkEvent("Ram", &Animal_Ram::Ram);
    PerkMove("BigAttack", "Perk_Ram");
  }
};

class Animal_Squirrel : public Legacy<Toy_ArmySquad> {
 public:
  Animal_Squirrel() {
    perkSound_ = "Perk_Squirrel";
    Lacks(doubleShotFX);
  }
};

class Animal_Wolf : public Legacy<Toy_GreedyHippo> {
 public:
  Animal_Wolf() {
    // Only one event is kept for each figure, so a second PerkEvent call would replace this one.
    PerkEvent("Rend", &Animal_Wolf::Rend);
    PerkMove("BigAttack", "Perk_Wolf");
  }
};

}  // namespace game
