// The variant picker's side of the design controller: thumbnails, preview, payment and apply.

#include <spdlog/spdlog.h>

#include "core/audio/audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/player/model.h"
#include "decor/effects/design_item_effect_controller.h"
#include "decor/items/design_controller.h"
#include "decor/rooms/room_data_table.h"
#include "decor/rooms/room_template.h"
#include "decor/views/variant_selecting_ui_view.h"
#include "services/ads/advertisement_manager.h"

namespace tavik {
namespace {

constexpr const char* kVideoPlacement = "unlock_decor_item";

/// "<id>_<n>_mini", else "<id>_<n>", with n counted from 1; null without a bundle or a picture.
const Sprite* Thumbnail(AssetBundle* bundle, const std::string& id, int n) {
  if (!bundle) return nullptr;
  const std::string name = id + "_" + std::to_string(n);
  if (const Sprite* mini = Sprites::Find(ThumbnailPath(*bundle, name + "_mini"))) return mini;
  return Sprites::Find(bundle->SpritePath(name));
}

/// The price shown under a variant's thumbnail: none once it is owned or when it has no price.
std::optional<Currency> ShownPrice(const DesignItemData& data, int variant) {
  // The price list may be shorter than the list of looks. The size test comes first, so variant 3
  // with three prices gives no price and reads nothing past the end.
  if (variant >= std::ssize(data.variantCosts) || data.IsVariantUnlocked(variant)) return std::nullopt;
  return data.variantCosts[variant];
}

}  // namespace

// Fills the picker for the selected item and starts the preview. Without a room or its bundle the
// picker still opens, with null thumbnails.
void DesignController::ShowItemVariant() {
  if (!selectedItem_) return;
  DesignItemView& item = *selectedItem_;
  DesignItemData& data = *item.primaryData;

  RoomData* room = RoomDataTable::Instance().GetRoomDataWithId(Model::Instance().playRoomData.id);
  AssetBundle* bundle = room ? room->GetAssetBundle() : nullptr;

  std::vector<const Sprite*> thumbnails;
  std::vector<std::optional<Currency>> prices;
  for (int variant = 0; variant < item.GetVariantCount(); ++variant) {
    // A missing picture is pushed as null and logged, not skipped, so that entry i of both lists
    // keeps belonging to variant i. File names count from 1, hence the + 1.
    thumbnails.push_back(Thumbnail(bundle, data.id, variant + 1));
    if (!thumbnails.back())
      spdlog::error("The item {} has no thumbnail for its variant {}", data.id, variant + 1);
    prices.push_back(ShownPrice(data, variant));
  }

  if (variantSelectView) {
    const Node* icon = GetIcon(item);
    variantSelectView->Setup(data, thumbnails, prices, icon ? icon->Position() : item.node().Position(),
                             IsUnlocked(item));
    // An item still in its default look has index -1, which no thumbnail stands for; it becomes 0,
    // and the picker starts on the first variant.
    variantSelectView->SelectVariantDelayed(std::max(data.variantIndex, 0));
  }

  // A locked item without a default look was hidden by Initialize and must be turned on to be
  // previewed.
  item.SetVisualActive(true);
  if (itemEffectHandler) {
    itemEffectHandler->SetTarget(item.GetSpriteRenderers(), item.effectType);
    itemEffectHandler->PlayOnSelect();
  }
}

void DesignController::ChangeItemVariant(int variantIndex) {
  if (!selectedItem_) return;
  DesignItemView& item = *selectedItem_;
  const int shown = item.primaryData->variantIndex;
  // The click is left out when the look does not change or when the item leaves its default look:
  // -1 to 0 is silent, 0 to 2 is heard.
  if (variantIndex != shown && shown != DesignItemView::DefaultVariantIndex) {
    AudioManager::Play_SFX(AudioClipId::ItemSelect);
  }
  // The preview is written into the item's data. ApplyItemVariantValidate reads the chosen variant
  // from there, and ExitItemVariant has to undo it.
  item.SetVariant(variantIndex);
  if (itemEffectHandler) itemEffectHandler->PlayOnChange();
}

// The selection is kept while nothing is paid, so that the player can choose another variant or leave the
// picker with the item's look restored.
void DesignController::ApplyItemVariantValidate(Action response) {
  // The callback below holds its own Ref because it may run only after a video, when selectedItem_
  // may be empty or point to another item.
  Ref<DesignItemView> item = selectedItem_;
  if (!item) return;

  const int variant = item->primaryData->variantIndex;
  PayForVariant(*item, variant, [this, item, response = std::move(response)] {
    if (item) ApplySelected(*item, response);
  });
}

// Returns false when nothing was paid, and then apply does not run. True means that apply has run
// or, for a video, that the video was requested and apply handed over to it.
bool DesignController::PayForVariant(DesignItemView& item, int variant, const Action& apply) {
  DesignItemData& data = *item.primaryData;
  if (data.IsVariantUnlocked(variant)) {
    apply();
    return true;
  }

  // An index without an entry, such as -1, or 3 when there are three prices, is treated as having
  // no price and is applied at once.
  const Currency price = variant >= 0 && variant < std::ssize(data.variantCosts)
                             ? data.variantCosts[variant]
                             : Currency{CurrencyType::None, 0};
  PlayerData& player = PlayerData::current;
  switch (price.type) {
    case CurrencyType::None:
      apply();
      return true;

    case CurrencyType::Flower:
      if (player.flowerCount < price.value) return false;
      // The flowers are taken and the new count announced before apply runs, so whatever apply
      // triggers already sees the reduced balance.
      player.AddFlower(-price.value);
      GlobalEvents().NotifyEvent(GlobalEventId::FlowerChange, player.flowerCount);
      apply();
      return true;

    case CurrencyType::Coin:
      // Too few coins buy nothing, as too few flowers do.
      if (player.cointCount < price.value) {
        if (UnlockVariantFailedEvent) UnlockVariantFailedEvent(item);
        return false;
      }
      player.AddCoin(-price.value, "", "free", true);
      GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, player.cointCount);
      apply();
      return true;

    case CurrencyType::Ads: {
      AdvertisementManager& ads = AdvertisementManager::Instance();
      if (!ads.IsRewardedVideoAvailable()) return false;
      ads.ShowRewardedVideo(
          Guard(apply), [] {}, kVideoPlacement);
      return true;
    }

    // MarkFreeVariants marks variants with this price as owned, so those take the early return
    // above and do not get here.
    case CurrencyType::Star:
      return false;
  }
  return false;
}

void DesignController::ApplySelected(DesignItemView& item, const Action& response) {
  // The selection is dropped before response runs: if that leads to ExitItemVariant, it finds no
  // item and the new look is not rolled back. Another item selected in the meantime keeps its
  // selection.
  if (selectedItem_.Get() == &item) selectedItem_ = nullptr;
  AudioManager::Play_SFX(AudioClipId::ItemApply);
  if (itemEffectHandler) itemEffectHandler->PlayOnApply();
  // Previews change the sprite but not the tap area, so the area catches up here.
  item.UpdatePhysicsShape();
  item.primaryData->UnlockVariant(item.primaryData->variantIndex);
  if (response) response();

  // For an item unlocked earlier this was only a change of look, and it must not enter
  // unlockedItems_ a second time. For a new one the finish event comes last, when the lists
  // already count it.
  if (IsUnlocked(item)) return;
  UnlockItem(item);
  if (UnlockItemFinishEvent) UnlockItemFinishEvent(item);
}

void DesignController::ExitItemVariant() {
  if (itemEffectHandler) itemEffectHandler->PlayOnDeselect();
  // With look 0 at the touch and look 2 on preview, this sets 0 again. After an apply there is no
  // selection, and the new look stays.
  if (selectedItem_) selectedItem_->SetVariant(selectedItemVariantIndex_);
  selectedItem_ = nullptr;
}

}  // namespace tavik
