/*
 * Draws tips over the board with one shared mask, raised sorting orders and a pool of light nodes.
 * A show method raises its targets, fades the mask in and places lights; the matching exit returns
 * the lights at once and leaves most of the remaining cleanup to the callback of the mask's fade.
 * Starting a fade stops the one before it, so the latest show or exit decides how the mask ends
 * up. The flags for the save-area and combo tips steer ExitTip to their own exits, and ResetData
 * puts everything back without a fade.
 */
#include "play/tips/tip_manager.h"

#include "core/popups/popup_system.h"
#include "core/store/data_manager.h"
#include "core/ui/layers.h"
#include "engine/assets/prefs.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "play/game_manager.h"
#include "play/play_events.h"

namespace tavik {
namespace {

constexpr Sorting kRaisedSprites{Layer::kTip, 2};
constexpr Sorting kCardSprites{Layer::kCard, 0};
constexpr Sorting kRaisedCanvas{Layer::kTip, 5};
constexpr Sorting kDefaultCanvas{Layer::kDefault, 5};
constexpr Vec3 kParkedLight{0, 1000, 0};
constexpr Vec3 kParkedLightAngles{0, -180, 0};
constexpr int kHandChild = 0;
constexpr int kGlowChild = 1;
constexpr int kComboTargetSlot = 0;
constexpr int kFirstCardSlot = 1;
constexpr int kCardSkinTab = 2;

// Its own glow and every picture beside the hand.
std::vector<SpriteRenderer*> GlowsOf(Node& light) {
  std::vector<SpriteRenderer*> glows;
  if (auto* own = light.Get<SpriteRenderer>()) glows.push_back(own);
  for (int child = kGlowChild; child < light.ChildCount(); ++child) {
    if (auto* glow = light.Child(child).Get<SpriteRenderer>()) glows.push_back(glow);
  }
  return glows;
}

// Glows start from clear each time. A pulsing one fades to and fro without end, so it has to be
// killed before its light is reused, as RecycleTipLight does.
void FadeGlows(Node& light, bool pulsing) {
  for (SpriteRenderer* glow : GlowsOf(light)) {
    KillTweens(*glow);
    glow->color.a = 0;
    Tween fade = TweenFade(*glow, 1, TipManager::kGlowTime).Ease(Ease::Linear);
    if (pulsing) fade.Loops(kForever, Loop::Yoyo);
  }
}

}  // namespace

void TipManager::OnCreate() {
  instance = this;
  PlayEvents::showTool2Tip.Connect(this, [this](const PlayEvents::Cards& cards) { ShowTool2Tip(cards); });
  PlayEvents::exitTool2Tip.Connect(this, [this] { EixtTool2Tip(); });
  PlayEvents::resetData.Connect(this, [this] { ResetData(); });
}

// A press anywhere counts, not just one on the tip. The blue tip needs two: the first turns to its
// second page, the second closes it.
void TipManager::Update() {
  if (!Input::PointerDown()) return;
  if (isComboTip) ExitComboTip();
  if (isBlueTip) ExitBlueTip();
}

// Only the overlay's own tweens stop: the popups that open as the play screen closes keep theirs.
void TipManager::StopOverlayTweens() {
  if (mask) KillTweens(*mask);
  // Lights in the pool need no visit, since RecycleTipLight stopped their tweens before they went
  // in.
  for (const std::vector<Ref<Node>>* lights : {&tipLightList, &tool2TipLight}) {
    for (const Ref<Node>& light : *lights) {
      if (!light) continue;
      for (SpriteRenderer* glow : GlowsOf(*light)) KillTweens(*glow);
    }
  }
}

void TipManager::OnDisable() {
  StopOverlayTweens();
}

void TipManager::OnDestroy() {
  StopOverlayTweens();
}

void TipManager::SetCollider(Card& card, bool enabled) {
  if (auto* collider = card.node().GetInChildren<Collider>(true)) collider->SetEnabled(enabled);
}

void TipManager::SetAllColliders(bool enabled) {
  if (!GameManager::instance) return;
  for (const Ref<Collider>& collider : GameManager::instance->allCardList) {
    if (collider) collider->SetEnabled(enabled);
  }
}

// The mask has one fade at a time. The tween is returned so that an exit can hang its cleanup on
// the end of it.
Tween TipManager::FadeMask(float alpha, float time) {
  KillTweens(*mask);
  return TweenFade(*mask, alpha, time).Ease(Ease::Linear).OwnedBy(this);
}

void TipManager::FadeMaskIn() {
  mask->node().SetActive(true);
  FadeMask(kMaskAlpha, kMaskInTime);
}

void TipManager::RaiseCards(const Cards& cards) {
  for (const Ref<Card>& card : cards) {
    if (!card) continue;
    // Cards are added to those of earlier tips, and LowerTipCards doesn't empty the list;
    // ResetData does. Lowering therefore also resets cards that were raised several steps ago.
    tipCards.push_back(card);
    for (SpriteRenderer* sprite : card->node().GetAllInChildren<SpriteRenderer>(true))
      sprite->sorting = kRaisedSprites;
  }
}

void TipManager::LowerTipCards() {
  for (const Ref<Card>& card : tipCards) {
    if (!card) continue;
    for (SpriteRenderer* sprite : card->node().GetAllInChildren<SpriteRenderer>(true))
      sprite->sorting = kCardSprites;
  }
}

// A pooled reference may have gone empty since it was stored, so such entries are dropped until a
// usable light turns up. With none left, a new one is made under this node.
Ref<Node> TipManager::GetTipLight() {
  while (!tipLightPool.empty()) {
    Ref<Node> pooled = tipLightPool.top();
    tipLightPool.pop();
    if (pooled) return pooled;
  }
  return Instantiate(tipLightTemplate, &node());
}

void TipManager::RecycleTipLight(Node& tipLight) {
  for (SpriteRenderer* glow : GlowsOf(tipLight)) {
    KillTweens(*glow);
    glow->color = {1, 1, 1, 0};
  }
  tipLight.SetActive(false);
  tipLight.SetPosition(kParkedLight);
  tipLight.SetLocalAngles(kParkedLightAngles);
  tipLightPool.push(tipLight);
}

// Clearing the list matters: a light that stayed in it would be pushed into the pool a second
// time, and two cards could then be given the same node.
void TipManager::ReturnLights(std::vector<Ref<Node>>& lights) {
  for (const Ref<Node>& light : lights) {
    if (light) RecycleTipLight(*light);
  }
  lights.clear();
}

// The light itself stays unrotated so that the hand points upright, and the second glow alone
// takes the card's rotation. On a card tilted by 15 degrees that glow tilts by 15 and the hand by
// none.
void TipManager::PlaceLight(Node& light, const Card& card, Vec3 at, bool withHand, bool pulsing) {
  light.Child(kHandChild).SetActive(withHand);
  light.SetLocalAngles(Vec3(0));
  light.SetLocalScale(card.node().WorldScale());
  light.SetActive(true);
  light.SetPosition(at);
  light.Child(kGlowChild).SetRotation(card.node().Rotation());
  FadeGlows(light, pulsing);
}

void TipManager::ShowTip(const Cards& cards, const std::vector<Vec3>& pos) {
  RaiseCards(cards);
  FadeMaskIn();
  // Stops at the shorter list: with three cards and two points, all three are raised but only two
  // are lit and made tappable. The hand and the pulse belong to index 0, so if that card is empty,
  // no light gets them.
  for (std::size_t index = 0; index < cards.size() && index < pos.size(); ++index) {
    if (!cards[index]) continue;
    Card& card = *cards[index];
    SetCollider(card, true);
    Ref<Node> light = GetTipLight();
    PlaceLight(*light, card, pos[index], index == 0, index == 0);
    tipLightList.push_back(light);
  }
}

void TipManager::ExitTip(bool canTouch, bool isFade) {
  // These two tips clean up in their own way, and both arguments are ignored for them.
  if (isSaveAreaTip) {
    isSaveAreaTip = false;
    ExitSaveAreaTip();
    return;
  }
  if (isComboTip) {
    isComboTip = false;
    ExitComboTip();
    return;
  }
  // Without isFade the mask goes to its full dimming and stays active, ready for the next step.
  // The cards are lowered only when the fade ends, so they don't drop behind a mask that is still
  // clearing.
  FadeMask(isFade ? 0 : kMaskAlpha, kMaskOutTime).OnComplete([this, canTouch, isFade] {
    mask->node().SetActive(!isFade);
    SetAllColliders(canTouch);
    LowerTipCards();
  });
  ReturnLights(tipLightList);
}

void TipManager::ShowSaveAreaTip() {
  GameManager& game = *GameManager::instance;
  // Set before the check for an empty waste, so the next ExitTip takes the save-area route even
  // when nothing could be lit.
  isSaveAreaTip = true;
  if (game.usedCardList.empty()) return;
  Card& wasteTop = *game.usedCardList.back();
  RaiseCards({wasteTop});
  SetCollider(wasteTop, true);
  FadeMaskIn();

  Ref<Node> onWaste = GetTipLight();
  PlaceLight(*onWaste, wasteTop, game.usedPos(), false, false);
  tipLightList.push_back(onWaste);
  Ref<Node> onSlot = GetTipLight();
  PlaceLight(*onSlot, wasteTop, game.savePos(), true, true);
  // PlaceLight has just turned this glow to match the waste card; over the slot it is set straight
  // again.
  onSlot->Child(kGlowChild).SetLocalAngles(Vec3(0));
  tipLightList.push_back(onSlot);
}

void TipManager::ExitSaveAreaTip() {
  FadeMask(kMaskAlpha, kMaskOutTime).OnComplete([this] { LowerTipCards(); });
  ReturnLights(tipLightList);
}

void TipManager::RaiseSlot(int element, bool raise) {
  // Indices outside the row are ignored, so callers can loop over card counts without comparing
  // them with the number of slots.
  if (element < 0 || element >= static_cast<int>(targetSlotCanvas.size())) return;
  if (targetSlotCanvas[element]) targetSlotCanvas[element]->sorting = raise ? kRaisedCanvas : kDefaultCanvas;
}

void TipManager::ShowComboTip() {
  isComboTip = true;
  RaiseSlot(kComboTargetSlot, true);
  FadeMaskIn();
  comboTip->SetActive(true);
}

void TipManager::ExitComboTip() {
  RaiseSlot(kComboTargetSlot, false);
  FadeMask(0, kMaskOutTime).OnComplete([this] {
    SetAllColliders(true);
    LowerTipCards();
    mask->node().SetActive(false);
  });
  ReturnLights(tipLightList);
  comboTip->SetActive(false);
}

void TipManager::ShowBlueTip() {
  isBlueTip = true;
  buleTipGo1->SetActive(true);
  RaiseSlot(kFirstCardSlot, true);
  FadeMaskIn();
}

// The second page lights the slots after the blue ones: with 2 blue and 3 gold, slots 3, 4 and 5.
// With no gold the loop raises nothing.
void TipManager::ExitBlueTip() {
  const GameManager& game = *GameManager::instance;
  const int blue = game.blueCardCount;
  const int gold = game.targetCard;
  if (buleTipGo1->IsActive()) {
    buleTipGo1->SetActive(false);
    buleTipGo2->SetActive(true);
    RaiseSlot(kFirstCardSlot, false);
    for (int element = blue + 1; element <= blue + gold; ++element) RaiseSlot(element, true);
    return;
  }
  isBlueTip = false;
  buleTipGo2->SetActive(false);
  // The counts are captured by value, so the slots that get lowered are the ones raised for these
  // counts, even if the game's numbers change during the fade.
  FadeMask(0, kMaskOutTime).OnComplete([this, blue, gold] {
    for (int element = blue + 1; element <= blue + gold; ++element) RaiseSlot(element, false);
    mask->node().SetActive(false);
  });
}

void TipManager::ShowCardSkinTip() {
  skinCardTip->SetActive(true);
  FadeMaskIn();
  if (skinBtnCanvas) skinBtnCanvas->sorting = kRaisedCanvas;
}

void TipManager::HideSkinTip() {
  skinCardTip->SetActive(false);
  // The collection opens from the callback, once the mask is gone, so the two never overlap.
  FadeMask(0, kMaskOutTime).OnComplete([this] {
    if (skinBtnCanvas) skinBtnCanvas->sorting = kDefaultCanvas;
    mask->node().SetActive(false);
    OpenShopCard();
  });
}

void TipManager::OpenShopCard() {
  Prefs::SetInt("UnlockCardSkin1", 1);
  const Ref<PopupBase> collection = PopupSystem::Instance().ShowPopup(
      PopupType::PopupCollection, CurrentPopupBehaviour::Close, Action{}, true, 0);
  if (collection) showTipSkinCard.Emit(*collection, kCardSkinTab);
}

// The wand's lights go into a list of their own and none has a hand, since any of the cards may be
// picked. Here the whole light turns with the card, so its second glow is first set straight to
// avoid being rotated twice.
void TipManager::ShowTool2Tip(const Cards& cards) {
  for (const Ref<Card>& card : cards) {
    if (!card) continue;
    Ref<Node> light = GetTipLight();
    PlaceLight(*light, *card, card->node().Position(), false, true);
    light->Child(kGlowChild).SetLocalAngles(Vec3(0));
    light->SetRotation(card->node().Rotation());
    tool2TipLight.push_back(light);
  }
  RaiseCards(cards);
  FadeMaskIn();
  for (const Ref<Card>& card : cards) {
    if (card) SetCollider(*card, true);
  }
}

void TipManager::EixtTool2Tip() {
  ExitTip(true, true);
  // ExitTip returns the lights of tipLightList but not these.
  ReturnLights(tool2TipLight);
}

void TipManager::ResetData() {
  // A running fade is stopped first; its callback could otherwise change the mask or the colliders
  // after the reset.
  KillTweens(*mask);
  mask->node().SetActive(false);
  SetAllColliders(true);
  // Has to run before tipCards is cleared, because it finds the raised cards through that list.
  LowerTipCards();
  ReturnLights(tipLightList);
  ReturnLights(tool2TipLight);
  tipCards.clear();
  isSaveAreaTip = isComboTip = isBlueTip = isHiddenTip = false;
  if (comboTip) comboTip->SetActive(false);
  if (buleTipGo1) buleTipGo1->SetActive(false);
  if (buleTipGo2) buleTipGo2->SetActive(false);
  if (skinCardTip) skinCardTip->SetActive(false);
  if (scaleTip) scaleTip->SetActive(false);
  for (int element = 0; element < static_cast<int>(targetSlotCanvas.size()); ++element)
    RaiseSlot(element, false);
  if (skinBtnCanvas) skinBtnCanvas->sorting = kDefaultCanvas;
}

}  // namespace tavik
