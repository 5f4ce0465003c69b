#pragma once

#include "engine/scene/component.h"

namespace tavik {
class Button;
class Text;
}  // namespace tavik

namespace tavik::Brisolt::UIExtensions {

/// Holds a button and its label together. Either, when not set, is found on creation: the button on its own
/// node, the label as the first text on or below it.
class LabelButton : public Component {
 public:
  Ref<tavik::Button> Button;
  Ref<tavik::Text> Label;

  void OnCreate() override;
};

}  // namespace tavik::Brisolt::UIExtensions
