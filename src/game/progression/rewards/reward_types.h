// The kinds of reward that chests, packs, tickets and popups deal in.
#pragma once

#include <vector>

#include "game/progression/wallet/currency.h"

namespace game {

NAMED_ENUM(CardPackTypes, Basic, Super)
// The pictures of the generic reward popup.
NAMED_ENUM(LevelRewards, Coins, Gems, BasicChest, EpicChest)
NAMED_ENUM(RewardTypes, Card, Chest, CardPack, Currency)

// What a day's mission tickets pay at one threshold.
struct TicketRewardItem {
  int ticketUnlockThreshold = 0;
  RewardTypes reward = RewardTypes::Card;
  CardPackTypes cardPackType = CardPackTypes::Basic;
  Currency currencyType = Currency::Coins;
  int currencyAmount = 0;
  ChestTypes chestType = ChestTypes::BasicChest;
};

void Read(const Data& data, TicketRewardItem& item);

// An asset type with nothing to say: odds and queues decide what a chest holds.
struct ChestContents {};

// A unit as it was credited, so that a reveal shows the rank that the army holds.
struct CreditedCard {
  int animal = 0;
  int rank = 1;
};

struct OpenedPack {
  CardPackTypes type = CardPackTypes::Basic;
  std::vector<CreditedCard> cards;
};

}  // namespace game
