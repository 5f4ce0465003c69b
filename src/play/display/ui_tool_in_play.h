#pragma once

#include <array>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

/// The tool bar: the joker, the magic wand and the extra cards, each locked until its level, with its count
/// or a "+" that opens its shop.
class UI_ToolInPlay : public Component {
 public:
  static constexpr int kToolCount = 3;
  static constexpr std::array<std::string_view, kToolCount> kToolReportNames = {
      "InGameBooster_Joker_Card", "InGameBooster_Magic_Card", "InGameBooster_Add_Card"};

  /// The lock cover over each tool's button.
  std::array<Ref<Image>, kToolCount> toolSlot;
  /// Where the tool flights end.
  std::array<Ref<Node>, kToolCount> toolImage;
  std::array<Ref<Node>, kToolCount> toolAdd;
  std::array<Ref<Text>, kToolCount> toolCount;
  std::array<Ref<Node>, kToolCount> toolCountSlot;

  void Initialize();
  void OnDestroy() override;
  void ShowTool();
  void ShowToolCount(int index);
  /// The tool's button: uses the tool, or opens its shop when none is left.
  void UseTool(int index);
  /// Offers the first tool whose level has come and which is still locked.
  void UnLockTool();
  Routine ShowUnLockAni(int index);
  Routine ShowBuyToolAni(int index);
  void ResetData() {}

  /// The tool that the unlock panel offers at this level, or -1.
  static int ToolToUnlock(int stage);

 private:
  void FlyToButton(int index, bool isHigh);

  bool subscribed_ = false;
};

}  // namespace tavik
