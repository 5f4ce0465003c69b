#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace tavik {

/// One of the card scene's older windows. It is always there, and is only shown and hidden.
class PanelBase : public Component {
 public:
  Ref<CanvasGroup> canvas;

  /// The first child: what pops in and shrinks.
  Ref<Node> panel;
  bool isGetData = false;

  /// These pop in one after another, each by its entry of `sequence`.
  std::vector<Ref<Node>> button;
  std::vector<Tween> sequence;
  std::vector<Ref<Node>> particle;

  /// The set-up at the first entry.
  virtual void GetData();
  virtual void OnEnter();
  virtual void OnExit();

  /// Another panel was entered above this one, or has left again.
  virtual void OnPause() { node().SetActive(false); }
  virtual void OnResume();

  /// Leaves at once.
  virtual void OnLoadScene();

 protected:
  // The steps of `OnEnter` and `OnExit`, for panels that put them together in their own way.
  void Prepare();
  /// Grows the panel from nothing with a wobble; the returned sequence may be given more steps.
  Sequence PopIn();
  void PopInButtons();
  void Shrink();
  void CompleteButtons();

  /// The shade on the panel's own node, when it has one, darkens the screen as the window comes and lightens
  /// it as the window leaves; it takes the taps all the while.
  void ShadeIn();
  void ShadeOut(float seconds);

 private:
  float shadeAlpha_ = -1;  ///< The shade's own, as the builder left it.
  bool shrinking_ = false;
};

}  // namespace tavik
