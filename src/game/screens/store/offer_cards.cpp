// The cards on the store's shelves.
#include "game/screens/store/offer_cards.h"

#include "game/core/global.h"
#include "game/screens/collection/rarity_style.h"
#include "game/screens/store/ui_featured_animal.h"
#include "game/screens/store/ui_paid_offers.h"
#include "game/screens/store/ui_wallet_offers.h"
#include "game/ui/global_icons.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

using namespace kit;

// Lays out the store's offer cards, which all pass through OfferCard for their padding, colour and
// sale marks. The gem, coin and chest cards are templates, so each copy adds its own component
// when it is built. The deal, card pack and bundle cards go through WithOffer, which also stores
// the component in the caller's field. In both cases the component comes first, the widgets then
// bind to its fields, and the buy button calls its Buy.
constexpr Edges kCardPadding{20, 20, 20, 34};

// The price button, with the sale's tag on its corner.
Widget BuyButton(UI_StoreOffer& offer, std::string name, Widget price, Action buy) {
  // Hidden from the start, so a card that is never given a sale shows a plain price. The tag is
  // attached to the button with With and so moves along with it.
  const Widget tag = Tag(Value({}, Type::Small).Into(offer.remoteSaleButtonText))
                         .Width(130)
                         .Tilt(8)
                         .At(anchor::kBottomLeft, {-18, -24})

                         .Into(offer.remoteSaleButtonTag)
                         .Hidden();
  // The price is a widget of the caller's choice, which lets one button show a bare price or an
  // amount beside a currency icon.
  return PushButton(std::move(name), std::move(price), std::move(buy)).Height(theme::kTouchSize).With({tag});
}

// The sale's banner across the card's top edge, and its star below the left corner.
Widgets SaleMarks(UI_StoreOffer& offer) {
  // Both marks start hidden and are bound along with their texts, so a sale can fill in and reveal
  // either one without the other.
  return {
      Tag(Label(Type::Small).Into(offer.remoteSaleText))
          .At(anchor::kTop, {0, 34})
          .Into(offer.remoteSaleObject)
          .Hidden(),
      Picture("store/burst")
          .With({Label(Type::Small).FontSize(30).Wrap().Fill(Edges::All(22)).Into(offer.remoteSaleStarText)})
          .Size(150, 150)
          .Tilt(10)
          .At(anchor::kTopLeft, {-14, -74})
          .Into(offer.remoteSaleStarObject)
          .Hidden(),
  };
}

Widget OfferCard(UI_StoreOffer& offer, Colour colour, Widgets content) {
  // The sale marks are added through With and not as part of the content, so they take up no row
  // in the column.
  return Column(std::move(content)).On(Card(colour)).Pad(kCardPadding).Gap(10).With(SaleMarks(offer));
}

// A picture on a glow, in whatever room is left.
Widget Showcase(Widget picture) {
  return Box({Glow(theme::kWhite.WithAlpha(0.8f), 280).At(anchor::kCentre), picture.Fill(Edges::All(4))}).Grow();
}

// Builds the offer's component first, so that the layout can bind to it.
template <class Offer, class Layout>
Widget WithOffer(std::string name, Ref<Offer>& field, Layout layout) {
  // The setup runs after this function has returned. The layout is therefore copied into the
  // lambda, while the field is held by reference and has to outlive the widget's building.
  return Widget(std::move(name)).Setup([&field, layout](SceneObject& object) {
    field = object.Add<Offer>();
    Mount(object, {layout(*field)});
  });
}

Widget RarityCount(AnimalRarity rarity, Ref<Text>& amount) {
  // The name takes all the spare width and so pushes the count to the right edge, which keeps the
  // counts of stacked rows aligned.
  return Row({Label(RarityName(rarity), Type::Small).FontSize(30).Align(anchor::kLeft).Grow(),
              Value({}, Type::Small).Into(amount)})
      .On(Plate(RarityColour(rarity), 18))
      .Pad({14, 0, 14, 4})
      .Gap(4)
      .Height(52);
}

Widget RarityStage(AnimalRarity rarity) {
  // The plate is 48 high and sits 10 above the bottom, so it covers the lowest 58. DealCard insets
  // its portrait by that same 58; change the two together.
  return Well(RarityColour(rarity),
              {Rays(theme::kWhite.WithAlpha(0.7f), 400).At(anchor::kCentre, {0, 16}),
               Plate(theme::kShade, 24, {Label(RarityName(rarity), Type::Small).FontSize(30).Fill({12, 0, 12, 4})})
                   .Size(230, 48)
                   .At(anchor::kBottom, {0, 10})});
}

Widget BundleItem(Widget picture, Widget label) {
  // The height comes to 194: 120 for the picture, 48 for the label, a gap of 2 and padding of 14
  // and 10. Grow lets the items of a row share its width.
  return Column({picture.Height(120), label.Height(48)})
      .On(Plate(theme::kInk.WithAlpha(0.3f), 26))
      .Pad({8, 14, 8, 10})
      .Gap(2)
      .Grow();
}

}  // namespace

Template GemPackCard() {
  // The lambda captures nothing, so the template can be copied and run as often as needed, with a
  // fresh UI_GemPack each time.
  return {"GemPack", [](SceneObject& object) {
            auto& pack = object.Add<UI_GemPack>();
            OfferCard(
                pack, theme::kNavy,
                {Value({}, Type::Heading).Height(70).Into(pack.gemAmount), Showcase(Portrait().Into(pack.gemImage)),
                 BuyButton(pack, "Buy", Value().Into(pack.costTexts), Bind(pack, &UI_GemPack::Buy))})
                .BuildOn(object);
          }};
}

Template CoinPackCard() {
  // Matches the gem card except for the price, which stands beside a gem icon because coins are
  // bought with gems.
  return {"CoinPack", [](SceneObject& object) {
            auto& pack = object.Add<UI_CoinPack>();
            OfferCard(
                pack, theme::kSky,
                {Value({}, Type::Heading).Height(70).Into(pack.coinAmount), Showcase(Portrait().Into(pack.coinImage)),
                 BuyButton(pack, "Buy", Amount("icons/gem", Value().Into(pack.gemCosts), 52),
                           Bind(pack, &UI_CoinPack::Buy))})
                .BuildOn(object);
          }};
}

Template ChestCard() {
  // The chest picture's box is the one part that grows; the name, the level line, the three rarity
  // rows and the button keep their heights. In a shorter cell it is the picture that gives way.
  return {"Chest", [](SceneObject& object) {
            auto& chest = object.Add<UI_StoreChest>();
            OfferCard(
                chest, theme::kPaper,
                {
                    Label(Type::Lead).FontSize(40).Height(60).Into(chest.chestName),
                    Box({Rays(theme::kCoin, 270).At(anchor::kCentre), Portrait().Into(chest.chestImage)}).Grow(),
                    Label(LocIDs::Store_LevelAnimalsReplacement, Type::Caption).Height(46).Into(chest.levelString),
                    Column({RarityCount(AnimalRarity::Normal, chest.normalAmount),
                            RarityCount(AnimalRarity::Epic, chest.epicAmount),
                            RarityCount(AnimalRarity::Legendary, chest.legendaryAmount)})
                        .Gap(6),
                    BuyButton(chest, "Buy", Value().Into(chest.costText), Bind(chest, &UI_StoreChest::Buy)),
                })
                .BuildOn(object);
          }};
}

Widget DealCard(Ref<UI_FeaturedAnimal>& field, bool isNew) {
  // The name labels both the card and its buy button, so the two deals can be told apart by
  // either.
  const std::string name = isNew ? "FeaturedDeal" : "DailyDeal";
  // Captures by value, because name and isNew are locals that are gone by the time the layout
  // runs.
  return WithOffer(name, field, [=](UI_FeaturedAnimal& deal) {
    // Set before anything else, since the deal's price, its saved key and its sale all depend on
    // this flag.
    deal.isNew = isNew;
    Widgets stage;
    // One backdrop for each rarity, all in the same place. UI_FeaturedAnimal later leaves only the
    // one that matches its toy active, so a new rarity gets its backdrop here without further
    // code.
    for (const AnimalRarity rarity : EnumValues<AnimalRarity>()) {
      stage.push_back(RarityStage(rarity).Into(deal.backgrounds[rarity]));
    }
    // Added after the backdrops so that the toy stands in front of them. The bottom inset of 58
    // keeps it clear of the rarity's name plate.
    stage.push_back(
        Box({Portrait().Loop(Idle::Bob).Into(deal.animalImages)}).Fill({8, 14, 8, 58}).Into(deal.portraitParent));
    return OfferCard(
        deal, theme::kPaper,
        {
            Label(isNew ? LocIDs::Store_Title_NewRelease : LocIDs::Store_DailyDeal, Type::Lead).FontSize(44).Height(60),
            Box(std::move(stage)).Grow(),
            Label(Type::Lead).FontSize(44).Height(56).Into(deal.animalName),
            Label(Type::Caption).FontSize(30).Height(80).Into(deal.animalDescription),
            Amount("icons/timer", Label(LocIDs::Generic_Replacement, Type::Caption).Width(150).Into(deal.refreshTime),
                   44)
                .Height(48),
            BuyButton(deal, name, Amount("icons/gem", Label(LocIDs::Generic_Replacement).Into(deal.priceText), 52),
                      Bind(deal, &UI_FeaturedAnimal::Buy)),
        });
  });
}

Widget CardPackCard(Ref<UI_CardPack>& field, CardPackTypes type) {
  // Any type other than Super gets the ordinary name, colour and title, although the picture below
  // is still looked up by the type itself.
  const bool super = type == CardPackTypes::Super;
  const std::string name = super ? "SuperCardPack" : "CardPack";
  return WithOffer(name, field, [=](UI_CardPack& pack) {
    // Laid over the showcase's corner through With, so the count takes no height from the picture.
    const Widget count = Amount("icons/card", Value().Into(pack.cardsAmount), 56)
                             .FitWidth()
                             .Height(64)
                             .At(anchor::kBottomRight, {-6, 0});
    // The price's whole row goes into currencyIcon, with the number in currencyCost inside it.
    return OfferCard(
        pack, super ? theme::kEpic : theme::kSky,
        {
            Label(super ? LocIDs::Store_SuperCardPack : LocIDs::Store_NormalCardPack).Height(64),
            Showcase(RecordPicture(Global::globalIcons().cardPackIcons[type]).Loop(Idle::Bob)).With({count}),
            BuyButton(pack, name, Amount("icons/gem", Value().Into(pack.currencyCost), 52).Into(pack.currencyIcon),
                      Bind(pack, &UI_CardPack::Buy)),
        });
  });
}

Widget BundleCard(Ref<UI_PremiumPack>& field, PremiumPackTypes type) {
  // This flag picks the name, artwork, colour and caption. Every type other than FPP gets the
  // premium look.
  const bool starter = type == PremiumPackTypes::FPP;
  const std::string name = starter ? "StarterPack" : "PremiumPack";
  return WithOffer(name, field, [=](UI_PremiumPack& pack) {
    // Used only while the card is being laid out, so holding a reference is enough.
    const auto& packIcons = Global::globalIcons().cardPackIcons;
    // The width is fixed at 290, and the details beside it grow into the rest of the card.
    const Widget prize = Box({Rays(theme::kWhite.WithAlpha(0.8f), 380).At(anchor::kCentre),
                              Icon(starter ? PictureName("icons/gift") : PictureName("icons/toybox"), 250)
                                  .At(anchor::kCentre)
                                  .Loop(Idle::Wiggle)})
                             .Width(290);
    // The amounts are all bound and filled in by the pack, whereas the pictures of coins and gems
    // are fixed here for each kind of bundle. A change to a bundle's contents alters the numbers
    // but not the artwork.
    const Widget details = Column({
        Label(Type::Title).FontSize(66).Height(86).Into(pack.packName),
        Row({
                BundleItem(Picture(starter ? PictureName("icons/coins_1") : PictureName("icons/coins_3")),
                           Value({}, Type::Small).Into(pack.coinAmount)),
                BundleItem(Picture(starter ? PictureName("icons/gems_2") : PictureName("icons/gems_3")),
                           Value({}, Type::Small).Into(pack.gemAmount)),
                BundleItem(RecordPicture(packIcons[CardPackTypes::Basic]),
                           Label(Type::Small).Into(pack.cardPackAmount)),
                BundleItem(RecordPicture(packIcons[CardPackTypes::Super]),
                           Label(Type::Small).Into(pack.superCardPackAmount)),
            })
            .Gap(10),
        Row({Label(starter ? LocIDs::Store_FirstPurchase : LocIDs::Pack_Value_Best, Type::Small).Wrap().Grow(),
             BuyButton(pack, name, Value().FontSize(50).Into(pack.costString), Bind(pack, &UI_PremiumPack::Buy))
                 .Width(320)}),
    });
    // details is const, so a copy is made to take the gap and the growth.
    return OfferCard(pack, starter ? theme::kLegendary : theme::kEpic,
                     {Row({prize, Widget(details).Gap(14).Grow()}).Gap(12).Pad({4, 0, 8, 4}).Grow()});
  });
}

}  // namespace game
