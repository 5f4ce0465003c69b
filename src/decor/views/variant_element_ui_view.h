#pragma once

#include <optional>

#include "core/player/currency.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

/// One cell of the variant picker: a thumbnail and its price.
class VariantElementUIView : public Component {
 public:
  static constexpr float kThumbnailShare = 0.85f;

  Ref<Button> button;
  Ref<Image> image;
  Ref<Image> currencyImage;
  Ref<Text> costText;

  /// No price, or a free kind, shows no price.
  void Setup(const Sprite* sprite, std::optional<Currency> currency);

  /// The thumbnail's size in a button of `box`, keeping the sprite's aspect.
  static Vec2 FitThumbnail(Vec2 box, float aspect);
};

}  // namespace tavik
