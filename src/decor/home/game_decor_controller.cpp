/*
 * Builds the player's current room and ties its items to the HUD and the popups. OnCreate goes on
 * to WireRoom only when BuildRoom succeeds, as the wiring hands on the items collected there;
 * otherwise FailRoom shows a notice. Afterwards the popup handlers hide and restore the icons, and
 * OnDestroy releases the bundle and the connections.
 */
#include "decor/home/game_decor_controller.h"

#include <spdlog/spdlog.h>

#include "core/events/event_dispatcher.h"
#include "core/player/model.h"
#include "core/popups/popup_system.h"
#include "decor/home/camera_setup.h"
#include "decor/home/decor_blur_image_manager.h"
#include "decor/hud/game_ui_transition_director.h"
#include "decor/hud/home_popups.h"
#include "decor/hud/ui_transition_event_id.h"
#include "decor/items/design_controller.h"
#include "decor/rooms/room_asset_bundle_manager.h"
#include "decor/rooms/room_data_table.h"
#include "engine/input/input.h"
#include "levelflow/stores.h"

namespace tavik {
namespace {

constexpr int kUnreadCountToUnlock = 100;
constexpr const char* kTutorialItemName = "Flowers";

}  // namespace

void GameDecorController::OnCreate() {
  // Set before the room is built, so it is there even when the room fails.
  instance = this;
  if (!BuildRoom()) return;
  WireRoom();
}

bool GameDecorController::BuildRoom() {
  PlayerHomeDesignData& home = PlayerData::current.homeDesignData;
  roomData = RoomDataTable::Instance().GetRoomDataWithId(home.currentRoomId);
  // The room must be in the table and also among the player's unlocked rooms. The second check is
  // what lets CurrentRoomData be used further down without a test for null.
  if (!roomData || !home.GetUnlockedRoomData(home.currentRoomId)) {
    FailRoom(fmt::format("The home has no room {}", home.currentRoomId));
    return false;
  }

  AssetBundle* bundle = roomData->GetAssetBundle();
  RoomLayout layout;
  Node* room = bundle && roomParent ? InstantiateRoom(*bundle, *roomParent, &layout) : nullptr;
  if (!room) {
    FailRoom(fmt::format("The room bundle {} cannot be loaded", roomData->assetBundleName));
    return false;
  }
  RoomAssetBundleManager::Instance().AddObject(roomData->assetBundleName, *room);
  // Counted only once the room stands, so a failed opening is not an entry.
  ++CurrentRoomData()->enterTimeCount;

  // The room's own fit comes before the values set on the camera setup.
  if (cameraSetup) layout.fit ? cameraSetup->Execute(*layout.fit) : cameraSetup->Execute();

  Node* itemsNode = room->Find(RoomData::ItemsOfRoomName);
  if (itemsNode->ChildCount() != roomData->maxItemCount) {
    spdlog::warn("Room Data Max Item Count and Item Count are not match");
    // The items really present decide. CheckCanUnlockNextRoom compares against this number, so a
    // table that said 12 for a room of 11 would keep the next room locked for good.
    roomData->maxItemCount = itemsNode->ChildCount();
  }

  PlayRoomData::Items records;
  for (const auto& child : itemsNode->Children()) {
    auto* item = child->Get<DesignItemView>();
    items.push_back(item);
    // A count of 100 or more is set to 0 before the record goes to the Model; 99 stays as it is.
    if (item->primaryData->unlockedCountToUnlock >= kUnreadCountToUnlock)
      item->primaryData->unlockedCountToUnlock = 0;
    // The item is recognised by its display name, so a new name in the data would leave the
    // tutorial without its icon handler.
    if (item->primaryData->displayName == kTutorialItemName) {
      if (Node* icon = GetIcon(*item)) tutorialIconTouchHandler = icon->Get<IconTouchHandler>();
    }
    records.push_back(item->primaryData);
  }
  Model::Instance().UpdateCurrentRoomItemData(records);
  // Set last, because OnDestroy unloads the bundle only for a room that was built to the end.
  roomLoaded_ = true;
  return true;
}

// Null while no room data is found, and also when the player has no record of that room.
UnlockedRoomData* GameDecorController::CurrentRoomData() const {
  return roomData ? PlayerData::current.homeDesignData.GetUnlockedRoomData(roomData->id) : nullptr;
}

void GameDecorController::FailRoom(const std::string& why) {
  // Nothing of this room may reach the player file: the saved progress stays as it was.
  spdlog::error("{}: the saved progress is kept as it is", why);
  Model::Instance().ClearCurrentRoomItemData();
  if (roomFailureText) {
    roomFailureText->SetText("This room could not be opened.\nYour decorations are safe.");
    roomFailureText->node().SetActive(true);
    // The text sits inside the notice, which has to be switched on as well.
    if (Node* notice = roomFailureText->node().Parent()) notice->SetActive(true);
  }
}

void GameDecorController::WireRoom() {
  designController->Initialize(items);
  designController->IsTouchEnabled = true;

  PrepareBgTextureEvent = [this] {
    // The controller is tested when the call comes, since this handler may outlive it.
    if (designController) designController->SetActiveIconsVisible(false, false);
  };

  uiTransitionDirector->SetActiveIconsVisible = [this](bool active) {
    if (designController) designController->SetActiveIconsVisibleWithAnim(active);
  };
  designController->UnlockItemFinishEvent = [this](DesignItemView& item) { OnItemUnlocked(item); };
  designController->UnlockItemFailedEvent = [this](DesignItemView&) {
    auto popup = PopupSystem::Instance().ShowPopup(PopupType::PopupRequirePlayMatch3,
                                                   CurrentPopupBehaviour::Close, true, true, 0);
    // No popup comes back for a type that is not built, and there is then nothing to connect to.
    if (!popup) {
      spdlog::warn("{} is not built yet", PopupTypeName(PopupType::PopupRequirePlayMatch3));
      return;
    }
    popup->AcceptEvent.Connect(this, [this](const std::any&) { ShowPopupMatch3Preparing(); });
  };
  // Too few coins for a look: the coin store offers more, and the picker waits under it.
  designController->UnlockVariantFailedEvent = [](DesignItemView&) { OpenCoinStore(); };
  // A room can be entered with all its items unlocked already, so the check is made here too,
  // after Initialize has handed over the items to be counted.
  CheckCanUnlockNextRoom();
}

void GameDecorController::CheckCanUnlockNextRoom() {
  // A next room id of 0 or less means that no room follows.
  if (!roomData || roomData->nextRoomId <= 0) return;
  if (designController->GetUnlockedItemCount() < roomData->maxItemCount) return;
  // With 11 of 12 items the method has returned by now; with 12 it gets here. As it runs on every
  // entry to a finished room, SetUnlockRoom must accept a room that is already unlocked.
  PlayerData::current.homeDesignData.SetUnlockRoom(roomData->nextRoomId);
}

void GameDecorController::OnPopupShow(PopupBase&) {
  if (uiTransitionDirector) uiTransitionDirector->ForceCloseAllView(false);
  // The icons give way to the popup until OnPopupClear brings them back.
  if (designController) designController->SetActiveIconsVisibleWithAnim(false);
}

void GameDecorController::OnPopupClear() {
  if (uiTransitionDirector) uiTransitionDirector->ForceCloseAllView(true);
  // A popup over the variant picker leaves the room as the picker had it, without the lock icons.
  const bool picking = uiTransitionDirector && uiTransitionDirector->IsPicking();
  if (designController && !picking) designController->SetActiveIconsVisibleWithAnim(true);
}

void GameDecorController::ShowPopupMatch3Preparing() {
  // Without stamina for a level the player is led to the stamina store instead of the start popup.
  const bool canPlay = PlayerData::current.stamina.Available();
  OpenHomePopup(canPlay ? PopupType::PopupGameStart : PopupType::PopupStaminaStore);
}

void GameDecorController::PrepareBgTexture() {
  // Runs before the camera is redirected, so that the icons hidden by the handler are not in the
  // picture.
  if (PrepareBgTextureEvent) PrepareBgTextureEvent();
  Camera* camera = Camera::Main();
  // The instance is needed to run the call that gives the camera back to the screen; without it
  // the camera would go on drawing into the picture.
  if (!camera || !instance) return;

  // The camera draws into the picture for one frame, and then to the screen again.
  camera->targetTexture = DecorBlurImageManager::GetSourceTexture();
  // A Ref is captured because the camera may be destroyed before the call comes.
  instance->Invoke(0, [shot = Ref<Camera>(camera)] {
    if (shot) shot->targetTexture = nullptr;
  });
}

void GameDecorController::Update() {
  // While a popup is showing, the Back key does not put the quit popup on top of it.
  if (Input::KeyDown(Key::Back) && !PopupSystem::Instance().IsShowingPopup()) {
    OpenHomePopup(PopupType::PopupQuitGame);
  }
}

void GameDecorController::OnDestroy() {
  // A newer controller may have taken the place already, and its pointer must stay.
  if (instance == this) instance = nullptr;
  // At shutdown the popup system may be gone first, so it is asked for only while it exists.
  if (PopupSystem::IsInstanceExisting() && !PopupSystem::IsInstanceDestroyed()) {
    PopupSystem::Instance().ShowPopupEvent.Disconnect(this);
    PopupSystem::Instance().ClearPopupEvent.Disconnect(this);
  }
  TransitionEvents().ClearEvent();
  GlobalEvents().ClearEvent();
  if (roomData && roomLoaded_) roomData->UnloadAssetBundle(true);
  PrepareBgTextureEvent = nullptr;
}

}  // namespace tavik
