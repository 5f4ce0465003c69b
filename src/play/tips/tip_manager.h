#pragma once

#include <stack>
#include <vector>

#include "core/popups/popup_base.h"
#include "engine/base/signal.h"
#include "engine/render/canvas.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "play/card.h"

namespace tavik {

/// The tip overlay: it dims the board, raises the cards or the widgets to look at above the dimming, and
/// lights them, with a pointing hand over the one to tap. The tutorial scripts, the one-off tips and the
/// magic wand use it.
class TipManager : public Component {
 public:
  using Cards = std::vector<Ref<Card>>;

  static inline Ref<TipManager> instance;
  /// Raised when the skin tip has opened the collection popup: whoever owns that popup selects the tab
  /// (the card skins) and points at the new skin.
  static inline Signal<PopupBase&, int> showTipSkinCard;

  static constexpr float kMaskAlpha = 0.6f;
  static constexpr float kMaskInTime = 0.5f;
  static constexpr float kMaskOutTime = 0.25f;
  static constexpr float kGlowTime = 0.5f;

  Ref<Image> mask;
  std::vector<Ref<Node>> tipLightList;
  Cards tipCards;
  bool isSaveAreaTip = false;
  bool isComboTip = false;
  bool isBlueTip = false;
  bool isHiddenTip = false;
  Ref<Node> buleTipGo1;
  Ref<Node> buleTipGo2;
  /// Its own glow, child 0 the pointing hand, child 1 a second glow.
  Template tipLightTemplate;
  std::stack<Ref<Node>> tipLightPool;
  std::vector<Ref<Node>> tool2TipLight;
  Ref<Node> scaleTip;
  Ref<Node> comboTip;
  Ref<Node> hiddenCardTip;
  Ref<Node> skinCardTip;
  Ref<Canvas> skinBtnCanvas;
  /// The slots of the target row, whose canvases the combo and blue tips raise.
  std::vector<Ref<Canvas>> targetSlotCanvas;

  void OnCreate() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Lights the cards, each at its point, with the hand over the first.
  void ShowTip(const Cards& cards, const std::vector<Vec3>& pos);
  void ExitTip(bool canTouch, bool isFade);
  void ShowSaveAreaTip();
  void ExitSaveAreaTip();
  void ShowComboTip();
  void ExitComboTip();
  void ShowBlueTip();
  void ExitBlueTip();
  void ShowCardSkinTip();
  /// The skin tip's button.
  void HideSkinTip();
  void OpenShopCard();
  void ShowTool2Tip(const Cards& cards);
  void EixtTool2Tip();
  Ref<Node> GetTipLight();
  void RecycleTipLight(Node& tipLight);
  void ResetData();

 private:
  void StopOverlayTweens();
  void FadeMaskIn();
  Tween FadeMask(float alpha, float time);
  void RaiseCards(const Cards& cards);
  void LowerTipCards();
  void PlaceLight(Node& light, const Card& card, Vec3 at, bool withHand, bool pulsing);
  void ReturnLights(std::vector<Ref<Node>>& lights);
  void RaiseSlot(int element, bool raise);
  static void SetCollider(Card& card, bool enabled);
  static void SetAllColliders(bool enabled);
};

}  // namespace tavik
