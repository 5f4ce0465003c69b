#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"

namespace tavik {

/// Pulls the living particles of a system towards a point, harder as they age, so that they land as they end.
class CollectParticles : public Component {
 public:
  static constexpr float kPullPower = 8;

  Ref<ParticleSystem> particleSystem;
  Ref<Node> targetTransform;  // followed when set
  Vec3 targetPosition{0};
  float spawnRate = 20;
  float duration = 1;
  float lifeTime = 1;
  float rotateAngle = 0;  // degrees a second

  void OnCreate() override;
  void Update() override;

  void SetRotateAngle(float angle);
  void SetSpawnRate(float rate);
  void SetDuration(float seconds);
  void SetLifeTime(float seconds);
  float GetDuration() const;
  /// How long one particle takes to arrive.
  float GetParticleMoveDuration() const;
  void Play();

 private:
  bool pulling_ = false;
};

/// Steers the particles of its system from one object to another along a bowed path. Each particle's custom
/// value is how far it bows to the side.
class ParticlesFollowTarget : public Component {
 public:
  static inline ParticlesFollowTarget* instance = nullptr;

  Ref<Camera> effectcam;  ///< What `Test` converts with.
  Ref<Node> targetTransform;
  Ref<ParticleSystem> system;

  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

  void SetUp(Node& sourcePoint, Node& targetPoint);
  void Play();
  float GetDuration() const;
  float GetParticleMoveDuration() const;

  /// A developer's look at the camera's conversions: logs the target's position through each, then streams
  /// from its own viewport position to the target's.
  void Test();

 private:
  void Aim(Vec3 source, Vec3 target);

  bool steering_ = false;
  Vec3 sourcePosition_{0};
  Vec3 targetPosition_{0};
  Vec3 delta_{0};
  Vec3 normal_{0};
};

struct EffectUltility {
  /// Streams particles from `tr1` to `tr2`, when a follow stream exists.
  static void PlayCoinCollectEffect(Node& tr1, Node& tr2);
};

}  // namespace tavik
