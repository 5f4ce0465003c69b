#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace tavik {
class Image;
struct Sprite;
}  // namespace tavik

namespace tavik::Brisolt::UIExtensions {

/// A switch that shows one sprite when on and another when off. A click turns it over and tells `onChanged`.
class ToggleButton : public Component {
 public:
  /// The state, read and written without showing anything.
  bool IsOn = false;
  const Sprite* SpriteOn = nullptr;
  const Sprite* SpriteOff = nullptr;
  Ref<tavik::Image> Image;
  Signal<> onChanged;

  /// What takes the clicks; its own node when not set.
  Ref<Node> _selectTransform;

  /// Sets the state and shows its sprite, without telling `onChanged`.
  void SetState(bool state);

  void OnCreate() override;

 private:
  void Toggle();
};

}  // namespace tavik::Brisolt::UIExtensions
