#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace tavik {

struct Sprite;

enum class Shader { Plain, Additive, Bright, HorizontalBlend, Grey, Blur };

struct MaterialProperties {
  Shader shader = Shader::Plain;
  Color color = kWhite;
  float brightness = 1;            ///< Bright and HorizontalBlend.
  Color brightColor = kWhite;      ///< Bright.
  const Sprite* source = nullptr;  ///< HorizontalBlend, on a sprite renderer: shown at progress 0.
  float progress = 0;              ///< HorizontalBlend.
  Vec2 texelSize{0};               ///< Blur: how far apart its samples lie.
};

/// How something is shaded. Shared through `std::shared_ptr`; its properties can be tweened.
class Material : public Object, public MaterialProperties {
 public:
  explicit Material(const MaterialProperties& properties = {}) : MaterialProperties(properties) {}

  /// A material of one's own that starts out like this one.
  std::shared_ptr<Material> Copy() const { return Make(*this); }

  static std::shared_ptr<Material> Make(const MaterialProperties& properties) {
    return std::make_shared<Material>(properties);
  }
};

}  // namespace tavik
