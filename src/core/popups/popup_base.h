#pragma once

#include <any>

#include "core/popups/popup_type.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"

namespace tavik {

/// The component on a popup's top node. A subclass that overrides `OnCreate` calls this one's.
class PopupBase : public Component {
 public:
  /// For subclasses to raise.
  Signal<> PostAnimateShowEvent;
  Signal<> PreAnimateHideEvent;
  Signal<> PostAnimateHideEvent;
  Signal<std::any> AcceptEvent;
  Signal<std::any> DenyEvent;

  Ref<Node> cachedTransform;
  Ref<CanvasGroup> canvasGroup;

  /// While false, the popup system refuses to close it.
  bool canClose = false;
  PopupType type = PopupType::None;

  void OnCreate() override;

  virtual bool CanClose() const { return canClose; }
  virtual void Show() {}
  virtual void Close(bool forceDestroying) { TerminateInternal(forceDestroying); }

  /// The end of a close: destroys or hides the popup.
  void TerminateInternal(bool forceDestroying);

  /// Closes the popup on top of the stack, which is this one whenever it takes taps.
  void CloseInternal();
};

}  // namespace tavik
