#pragma once

// Types that a scene may put on its nodes to mark rewards; the game's code reads none of them.

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace tavik {

/// A chip's two looks.
class SpriteControllerSimpleChip : public Component {
 public:
  Ref<SpriteRenderer> normalRenderer;
  Ref<SpriteRenderer> glowRenderer;
};

struct RewardData {};

/// Marks the node that collected rewards fly to.
class IRewardCollectPositionProvider : public Component {};

}  // namespace tavik
