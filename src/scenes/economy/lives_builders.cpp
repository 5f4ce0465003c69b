/*
 * Builds the two popups that hand out lives: a store with three offers, and a smaller one with a
 * video and a refill. The buttons hold no logic of their own; each calls a method of the popup
 * component on the root node. Both refill buttons show the price from
 * PopupStaminaStore::kRefillPrice, so the two popups cannot differ.
 */
#include "economy/lives/popup_stamina_store.h"
#include "scenes/economy/economy_builders.h"
#include "scenes/economy/economy_kit.h"

namespace tavik {
namespace {

// The cards stand 190 apart, so a width of 176 leaves 14 between them, and the three span 556 of
// the 600 wide box.
constexpr Vec2 kOfferSize = {176, 300};

/// One of three offers side by side: a picture, what it gives, and its button.
Node& AddOffer(Node& parent, const std::string& name, const std::string& picture, const std::string& gives,
               float x) {
  Node& card = Kit::AddImage(parent, name, "shop/row", {x, 0}, kOfferSize).node();
  Kit::AddImage(card, "Picture", picture, {0, 70}, {120, 96}).preserveAspect = true;
  Kit::AddLabel(card, "Gives", gives, {0, -12}, {150, 60}, 26);
  return card;
}

// The button must already have a caption: its text is replaced by the price and moved right,
// beside the coin.
void AddCoinPrice(Button& button, int price) {
  Kit::AddImage(button.node(), "Coin", "ui/coin", {-52, 4}, {34, 34});
  button.node().GetInChildren<Text>()->SetText(std::to_string(price));
  button.node().GetInChildren<Text>()->node().SetLocalPosition(16, 4);
}

}  // namespace

void BuildLivesStore(Node& node) {
  node.Add<CanvasGroup>();
  auto& store = node.Add<PopupStaminaStore>();
  const Kit::Window window = Kit::AddWindow(node, "Lives", {640, 800}, {0, 40});
  Kit::AddCloseButton(window.node).onClick.Connect(&store, [&store] { store.CloseInternal(); });

  Node& heart = Kit::AddImage(window.node, "Heart", "ui/heart", {-120, 205}, {150, 150}).node();
  heart.Get<Image>()->preserveAspect = true;
  store.staminaCountText = Kit::AddHeading(heart, "Count", "5", {0, 4}, {90, 70}, 60, Kit::Tone::Rose);
  Node& next = Kit::AddImage(window.node, "Next", "ui/pill", {110, 205}, {250, 70}).node();
  Kit::AddImage(next, "Clock", "ui/clock", {-98, 2}, {60, 60}).preserveAspect = true;
  store.staminaTimeText = Kit::AddLabel(next, "Time", "", {22, 3}, {170, 50}, 36);
  Kit::AddLabel(window.node, "NextCaption", "next life in", {110, 260}, {250, 36}, 24);

  Node& offers = Kit::AddBox(window.node, "Offers", {0, -95}, {600, 300});
  AddOffer(offers, "Refill", "shop/hearts", "5 lives", -190);
  // The card is looked up by the name given to AddOffer just above, and dereferenced unchecked, so
  // the two strings must stay the same.
  Button& refill = Kit::AddButton(*offers.Find("Refill"), "Buy", "", Kit::Tone::Orange, {0, -98}, {160, 84});
  AddCoinPrice(refill, PopupStaminaStore::kRefillPrice);
  refill.onClick.Connect(&store, [&store] { store.Refill(); });

  AddOffer(offers, "Video", "ui/video", "1 life", 0);
  Button& video =
      Kit::AddButton(*offers.Find("Video"), "Watch", "Free", Kit::Tone::Blue, {0, -98}, {160, 84});
  video.onClick.Connect(&store, [&store] { store.ReceiveLife(); });

  Node& unlimited = AddOffer(offers, "Unlimited", "ui/heart_infinite", "2 hours unlimited", 190);
  store.infinityStore = unlimited;
  // Filled in by AddPriceButton, so the click can be connected only after that call.
  Button* buy = nullptr;
  store.unlimitedLifePriceText = EconomyKit::AddPriceButton(unlimited, buy, {0, -98}, {160, 84});
  buy->onClick.Connect(&store, [&store] { store.BuyInfinityLife(); });
  // AddTag returns nothing, so the tag is wrapped in a box that the store can hold on to.
  Node& tag = Kit::AddBox(unlimited, "Badge", {52, 132}, {150, 54});
  EconomyKit::AddTag(tag, "Play on!", {0, 0}, 12);
  store.infinityNative = tag;

  Kit::AddLabel(window.node, "Note", "Lives come back by themselves, one at a time.", {0, -320}, {540, 40},
                24)
      .color.a = 0.7f;
}

void BuildAdsLive(Node& node) {
  node.Add<CanvasGroup>();
  auto& popup = node.Add<PopupAdsLive>();
  const Kit::Window window = Kit::AddWindow(node, "More Lives", {600, 620}, {0, 40});
  Kit::AddCloseButton(window.node).onClick.Connect(&popup, [&popup] { popup.CloseInternal(); });
  Kit::AddImage(window.node, "Hearts", "shop/hearts", {0, 120}, {220, 154}).preserveAspect = true;

  Button& video = Kit::AddButton(window.node, "Watch", "1 life", Kit::Tone::Blue, {-130, -120}, {230, 100});
  Kit::AddImage(video.node(), "Video", "ui/video", {-80, 4}, {50, 50}).preserveAspect = true;
  video.onClick.Connect(&popup, [&popup] { popup.WathchAds(); });
  Button& refill = Kit::AddButton(window.node, "Refill", "", Kit::Tone::Orange, {130, -120}, {230, 100});
  // The price comes from the store's constant, although the click goes to this popup's own method.
  AddCoinPrice(refill, PopupStaminaStore::kRefillPrice);
  refill.onClick.Connect(&popup, [&popup] { popup.BuyFullEnergy(); });
  // The button's caption is taken by the price, so what it buys is written underneath: the button
  // ends at -170 and this label starts at -175.
  Kit::AddLabel(window.node, "Refills", "5 lives", {130, -195}, {200, 40}, 26);
}

}  // namespace tavik
