/*
 * Sells and selects card skins, with the stored preferences as the record of what is unlocked and
 * in use. CardTapPage makes a tile for each sprite; a tile is paid for with coins or a video, then
 * unlocks and selects itself. SkinCardUtility::currentSkin links the tiles, so that selecting one
 * can clear the mark on the last.
 */
#include "decor/collection/card_tap_page.h"

#include <fmt/format.h>

#include "core/events/event_dispatcher.h"
#include "core/player/player_data.h"
#include "economy/reward/video_request.h"
#include "engine/assets/prefs.h"

namespace tavik {
namespace {

constexpr const char* kSelectedKey = "CardSkin";

std::string UnlockKey(int skin) {
  return fmt::format("UnlockCardSkin{}", skin);
}

void UnlockSkin(int skin) {
  Prefs::SetInt(UnlockKey(skin), 1);
}

/// Puts the skin on the cards, which listen for the change.
void UseSkin(int skin) {
  // Stored before the event goes out, so a listener that reads the preference finds the new skin.
  Prefs::SetInt(kSelectedKey, skin);
  GlobalEvents().NotifyEvent(GlobalEventId::CardSkinChange);
}

}  // namespace

void SkinCardElement::Initialized(int index) {
  skinIndex = index;
  if (LockObject) LockObject->SetActive(!Unlocked());
  const bool inUse = Prefs::GetInt(kSelectedKey, 0) == index;
  if (inUse) SkinCardUtility::currentSkin = this;
  if (selectedObject) selectedObject->SetActive(inUse);
}

bool SkinCardElement::Unlocked() const {
  // Skin 0 needs no purchase, and the skin in use counts as unlocked even without its own key.
  return skinIndex == 0 || Prefs::GetInt(kSelectedKey, 0) == skinIndex ||
         Prefs::GetInt(UnlockKey(skinIndex)) > 0;
}

void SkinCardElement::SetSprite(const Sprite* sprite) {
  if (cardSkin) cardSkin->sprite = sprite;
}

void SkinCardElement::Unlock() {
  UnlockSkin(skinIndex);
  if (LockObject) LockObject->SetActive(false);
}

void SkinCardElement::SetSelect() {
  if (!Unlocked()) return;
  // The old mark is cleared before the new one is set, so selecting the same tile again leaves it
  // marked.
  if (SkinCardUtility::currentSkin) SkinCardUtility::currentSkin->Unselect();
  SkinCardUtility::currentSkin = this;
  if (selectedObject) selectedObject->SetActive(true);
  UseSkin(skinIndex);
  if (arrow && arrow->IsActive()) arrow->SetActive(false);
}

void SkinCardElement::Unselect() {
  if (selectedObject) selectedObject->SetActive(false);
}

void SkinCardElement::CoinUnlock() {
  PlayerData& player = PlayerData::current;
  if (player.cointCount < kCoinPrice) return;
  player.AddCoin(-kCoinPrice, "", "free", true);
  // Unlock comes first, because SetSelect returns early on a locked skin.
  Unlock();
  SetSelect();
}

void SkinCardElement::AdsUnlock() {
  if (!video) return;
  // The reference tells the callback whether the tile still exists; the skin number is copied so
  // that the reward can be granted without it.
  const Ref<SkinCardElement> self = this;
  video->Ask(kAdsPlacement,
             [self, skin = skinIndex] {
               if (!self) {  // the collection has closed meanwhile
                 UnlockSkin(skin);
                 return UseSkin(skin);
               }
               self->Unlock();
               self->SetSelect();
             },
             {});
}

void CardTapPage::OnInitialize() {
  Node& list = *cardElement->node().Parent();
  for (int k = 0; k < std::ssize(skinCard); ++k) {
    Node& node = Instantiate(cardTemplate, &list);
    node.name = "Skin" + std::to_string(k);
    auto& tile = *node.Get<SkinCardElement>();
    tile.Initialized(k);
    tile.SetSprite(skinCard[k]);
  }
  // The pattern stays in the list, hidden, ahead of the skins, so skin k is child k + 1.
  cardElement->node().SetActive(false);
}

void CardTapPage::OnSelected() {
  if (cardButton && activeSprite) cardButton->sprite = activeSprite;
}

void CardTapPage::OnDeselected() {
  if (cardButton && deActiveSprite) cardButton->sprite = deActiveSprite;
}

void SkinDotNoti::Start() {
  // Checked once, at start: 499 coins hide it, 500 show it.
  node().SetActive(PlayerData::current.cointCount >= SkinCardElement::kCoinPrice);
}

}  // namespace tavik
