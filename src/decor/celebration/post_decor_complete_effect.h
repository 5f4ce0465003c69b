#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace tavik {

class DesignItemView;
class ParticleSystem;

/// The celebration of a finished room: the room lights up under a banner, is stripped back to its old look
/// and rebuilt item by item with each item's own effect, and ends in a warm flash.
class PostDecorCompleteEffect : public Component {
 public:
  static constexpr float kBannerTime = 5.5f;
  static constexpr float kStripTime = 3;
  static constexpr float kFirstInterval = 0.5f;
  static constexpr float kShortestInterval = 0.25f;
  static constexpr float kIntervalStep = 0.1f;
  static constexpr float kFlashHold = 4.5f;

  Ref<Node> textEffect;          // the banner; its parent is shown and scaled
  Ref<CanvasGroup> bannerGroup;  // faded away with the banner
  Ref<ParticleSystem> confettiParticleSystem;
  Ref<Node> brightEffect;
  std::shared_ptr<Material> brightMaterial = Material::Make({.shader = Shader::Bright});
  float brightDuration = 0.5f;

  std::vector<DesignItemView*> items;
  std::vector<int> cachedVariantIndices;

  void Setup(const std::vector<DesignItemView*>& roomItems);
  /// Starts the celebration; `CompleteEvent` runs once, at its very end.
  void Play(float delayTime, Action CompleteEvent);

  bool IsPlaying() const { return playing_; }

  /// The pauses after each rebuilt item: 0.5, 0.4, 0.3 s, then 0.25 s.
  static float NextInterval(float interval);

 private:
  Routine Celebrate(float delayTime, Action CompleteEvent);
  void SetMaterial(const std::shared_ptr<Material>& material);
  void Rebuild(DesignItemView& item, int index);

  bool playing_ = false;
};

}  // namespace tavik
