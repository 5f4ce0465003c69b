#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/player/model.h"
#include "decor/items/design_controller.h"
#include "decor/rooms/room_template.h"
#include "support/engine_test.h"

namespace tavik {

/// A room made of the interface's pictures, so that it needs no room art. Each item has three variants.
inline nlohmann::json TestItem(const std::string& id, int flowers = 1) {
  return {{"id", id},
          {"displayName", id},
          {"costToUnlock", {{"type", "Flower"}, {"value", flowers}}},
          {"icon", {360, 640}},
          {"parts", {{{"default", "heart"}, {"variants", {"coin", "flower", "star"}}}}}};
}

inline std::unique_ptr<AssetBundle> TestBundle(const nlohmann::json& items) {
  return std::make_unique<AssetBundle>("ui", nlohmann::json{{"room", {{"items", items}}}});
}

class DecorTest : public EngineTest {
 protected:
  /// Builds the room and sets its play up, as the home scene does, with the player's saved progress.
  DesignController& Play(const nlohmann::json& items) {
    bundle_ = TestBundle(items);
    Node& room = *InstantiateRoom(*bundle_, NewNode("Room"));
    PlayRoomData::Items records;
    for (const auto& child : room.Find("items")->Children()) {
      roomItems.push_back(child->Get<DesignItemView>());
      records.push_back(roomItems.back()->primaryData);
    }
    Model::Instance().UpdateCurrentRoomItemData(records);

    DesignController& design = NewNode("Design").Add<DesignController>();
    design.Initialize(roomItems);
    design.IsTouchEnabled = true;
    return design;
  }

  DesignItemView& Item(const std::string& id) {
    for (DesignItemView* item : roomItems) {
      if (GetId(*item) == id) return *item;
    }
    throw std::out_of_range(id);
  }

  /// The ids of the items whose lock icon shows.
  std::vector<std::string> Offered() const {
    std::vector<std::string> ids;
    for (DesignItemView* item : roomItems) {
      if (Node* icon = GetIcon(*item); icon && icon->IsActive()) ids.push_back(GetId(*item));
    }
    return ids;
  }

  /// A tap on the icon, the bubble's payment and the choice of a variant.
  void PayFor(DesignController& design, const std::string& id, int variant = 0) {
    design.OnDesignIconTouched(Item(id));
    design.ItemUnlockConfirmed();
    design.ShowItemVariant();
    design.ChangeItemVariant(variant);
  }

  std::vector<DesignItemView*> roomItems;

 private:
  std::unique_ptr<AssetBundle> bundle_;
};

}  // namespace tavik
