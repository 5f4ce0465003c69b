#pragma once

namespace tavik {

/// How an item shows that a variant was applied. The numbers are stored in the rooms' data.
enum class DesignItemEffectType {
  HorizontalBlendWithParticle = 122,
  BounceScaleWithParticle = 483,
  OnlyParticle = 859,
};

}  // namespace tavik
