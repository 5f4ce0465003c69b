/*
 * Shows the rooms as a row of pages, lets the player pick one and enters it. OnCreate makes the
 * pages and connects the controls; OnEnable fills them from the player's home data and scrolls to
 * the room in play. A change of page arrives at OnSelectionPageChanged, which updates the texts,
 * the particles, the enter button and selectedRoomId, the value that EnterRoom uses later.
 * LateUpdate sizes the pages and fades the light. Pages and rooms are matched by index, so
 * roomPages_ must keep the order of the room table.
 */
#include "decor/rooms/room_scroll_page_view.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/core_signals.h"
#include "core/loading/load_scene.h"
#include "core/localization/custom_localization.h"
#include "core/player/model.h"
#include "core/popups/popup_system.h"
#include "decor/hud/home_popups.h"
#include "decor/hud/ui_transition_event_id.h"
#include "decor/rooms/room_data_table.h"
#include "engine/assets/prefs.h"
#include "engine/scene/time.h"
#include "engine/ui/layout_group.h"

namespace tavik {
namespace {

// A text with no entry in the string table is shown as it stands.
std::string Localized(const std::string& key) {
  return CustomLocalization::Get(key).value_or(key);
}

}  // namespace

// A page

void RoomPageElement::SetRoomSprite(const Sprite* sprite) {
  if (roomImage && sprite) roomImage->sprite = sprite;
}

void RoomPageElement::SetUnLocked(int unlockedCount, int totalCount) {
  if (unlockCountText) {
    if (Node* holder = unlockCountText->node().Parent()) holder->SetActive(true);
    unlockCountText->SetText(std::to_string(unlockedCount) + "/" + std::to_string(totalCount));
  }
  if (roomImage) roomImage->material = nullptr;
  if (boderImage) boderImage->material = nullptr;
  if (lockImg) lockImg->SetActive(false);
}

void RoomPageElement::SetLocked() {
  if (!unlockCountText) return;
  if (Node* holder = unlockCountText->node().Parent()) holder->SetActive(false);
}

void RoomPageElement::OnPress() {
  if (PressAction) PressAction(index);
}

// The pager

void RoomScrollPageView::OnCreate() {
  const std::vector<RoomData>& rooms = RoomDataTable::Instance().data;
  // Without a template or a parent for the pages, none is made.
  for (int j = 0; j < std::ssize(rooms) && sampleRoomPage && pagesParent; ++j) {
    Node& page = sampleRoomPage(*pagesParent);
    RoomPageElement* element = page.ChildCount() > 0 ? page.Child(0).Get<RoomPageElement>() : nullptr;
    if (!element) continue;
    element->SetIndex(j);
    element->PressAction = [this](int idx) { OnRoomPressed(idx); };
    roomPages_.push_back(element);
  }

  if (scroll) scroll->SetEnabled(true);
  if (exitButton) {
    exitButton->onClick.Connect(this, [this] {
      AudioManager::Play_SFX(AudioClipId::ClickFailed);
      Exit();
      CoreSignals::hideBanner.Emit();
    });
  }
  if (enterButton) enterButton->onClick.Connect(this, [this] { EnterRoom(); });
  if (scroll) {
    // Earlier listeners are dropped, so the handler connected next is the only one left.
    scroll->onSelectionPageChanged.Clear();
    scroll->onSelectionPageChanged.Connect(this, [this](int page) { OnSelectionPageChanged(page); });
  }
}

void RoomScrollPageView::OnEnable() {
  Model& model = Model::Instance();
  // Must come first, since the loop below reads the unlocked rooms and the room in play.
  model.UpdatePlayerHomeDesignData();
  PlayerHomeDesignData& home = PlayerData::current.homeDesignData;

  std::vector<RoomData>& rooms = RoomDataTable::Instance().data;
  for (int i = 0; i < std::ssize(roomPages_) && i < std::ssize(rooms); ++i) {
    if (!roomPages_[i]) continue;
    RoomPageElement& page = *roomPages_[i];
    page.SetRoomSprite(Sprites::Find(rooms[i].circleSprite));
    if (const UnlockedRoomData* unlocked = home.GetUnlockedRoomData(rooms[i].id)) {
      page.SetUnLocked(static_cast<int>(unlocked->boughtItemData.size()), rooms[i].maxItemCount);
    } else {
      page.SetLocked();
    }

    // What follows is only for the room in play.
    if (rooms[i].id != model.playRoomData.id) continue;
    if (scroll) {
      if (scroll->content) LayoutGroup::RebuildAll(*scroll->content);  // the pages must stand in their row
      if (enabledWithAwake_) {
        scroll->SetStartingPage(i);  // the page is told below, once
      } else {
        scroll->startingPage = i;
        scroll->GoToPage(i, false);
      }
    }
    // On the first opening the page is announced by hand, which fills the texts and the button;
    // clearing the flag sends later openings through GoToPage.
    if (enabledWithAwake_) {
      OnSelectionPageChanged(i);
      enabledWithAwake_ = false;
    }
  }
}

RoomPageElement* RoomScrollPageView::GetRoomPageElement(int idx, bool autoAnimate) {
  if (idx < 0 || idx >= std::ssize(roomPages_)) return nullptr;
  if (autoAnimate && scroll) scroll->GoToPage(idx);
  return roomPages_[idx].Get();
}

void RoomScrollPageView::OnRoomPressed(int idx) {
  if (scroll) scroll->GoToPage(idx);
}

void RoomScrollPageView::OnSelectionPageChanged(int page) {
  const std::vector<RoomData>& rooms = RoomDataTable::Instance().data;
  if (page < 0 || page >= std::ssize(rooms)) return;
  const RoomData& room = rooms[page];

  AudioManager::Play_SFX(AudioClipId::ScrollRoomChage);
  if (roomNameText) roomNameText->SetText(Localized(room.name));

  const bool unlocked = PlayerData::current.homeDesignData.GetUnlockedRoomData(room.id) != nullptr;
  // Only the goal is set here; LateUpdate moves the light towards it.
  targetAlpha_ = unlocked ? 1 : 0;
  for (const Ref<ParticleSystem>& particles : particleSystems) {
    if (!particles) continue;
    unlocked ? particles->Play() : particles->Stop();
  }
  if (enterButton) enterButton->node().SetActive(unlocked);
  // A locked page leaves the last unlocked room selected, but the enter button is hidden there.
  if (unlocked) selectedRoomId = room.id;

  if (descriptionText) descriptionText->SetText(Localized(room.description));
}

void RoomScrollPageView::LateUpdate() {
  const float step = kLightSpeed * Time::Delta();
  // A step can carry the value past its target; the clamp where the light is drawn keeps its alpha
  // within 0 to 1.
  currentAlpha_ += targetAlpha_ - currentAlpha_ >= 0 ? step : -step;

  for (const Ref<RoomPageElement>& page : roomPages_) {
    if (!page || !page->node().Parent() || !scroll) continue;
    Node& holder = *page->node().Parent();
    const float distance = std::abs(scroll->node().ToLocal(holder.Position()).x);
    // The share is 1 at the middle of the scroll and 0 from distanceToMinScale outwards, so at
    // half that distance a page is midway between minScale and maxScale. The distance must not be
    // zero, as it divides.
    const float share = std::max((distanceToMinScale - distance) / distanceToMinScale, 0.0f);
    page->node().SetLocalScale(minScale + (maxScale - minScale) * share);  // the row keeps its spacing
  }
  if (lightImage) lightImage->color = {1, 1, 1, std::clamp(currentAlpha_, 0.0f, 1.0f)};
}

void RoomScrollPageView::Exit() {
  RaiseTransition(UITransitionEventId::HideRoomView);
}

void RoomScrollPageView::EnterRoom() {
  AudioManager::Play_SFX(AudioClipId::PanelIn);
  Model& model = Model::Instance();
  // The room in play needs no reload, so the pager only hides.
  if (selectedRoomId == model.playRoomData.id) {
    Exit();
  } else {
    model.playRoomData.id = selectedRoomId;
    model.UpdatePlayerHomeDesignData();
    // Copied so that the callback needs nothing of this pager, which may not outlive the reload.
    const int roomId = selectedRoomId;
    LoadSceneUtility::ReloadCurrentScene(nullptr, [roomId] { OfferNewRoomGift(roomId); });
  }
  CoreSignals::hideBanner.Emit();
}

// Offers the gift once for each room with an id of 2 or more; room 3 is marked under kGiftKey
// followed by 3. The mark is set when the popup is asked for, not when the gift is claimed, so a
// gift left unclaimed is not offered again.
void RoomScrollPageView::OfferNewRoomGift(int roomId) {
  if (roomId < 2) return;
  const std::string key = kGiftKey + std::to_string(roomId);
  if (Prefs::HasKey(key)) return;
  PopupSystem::GetOpenBuilder().SetType(PopupType::PopupNewRoomReward).SetDelayTime(kGiftDelay).Open();
  Prefs::SetInt(key, 1);
}

}  // namespace tavik
