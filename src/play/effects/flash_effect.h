#pragma once

#include "engine/render/sprite_renderer.h"

namespace tavik {

/// A light that swells and fades once when it appears, then takes its node away.
class FlashEffect : public Component {
 public:
  float startScale = 0.4f;
  float endScale = 1.2f;
  float time = 0.6f;

  void Start() override;
};

}  // namespace tavik
