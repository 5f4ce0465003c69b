#pragma once

#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"

namespace tavik {

/// A value that each particle draws by lot.
struct Interval {
  Interval(float only) : min(only), max(only) {}
  Interval(float min, float max) : min(min), max(max) {}

  float min;
  float max;
};

/// Lengths are in the units of the system's node, times in seconds, and angles in degrees anticlockwise.
struct ParticleSettings {
  const Sprite* sprite = nullptr;

  // When particles are born
  bool playOnEnable = false;
  float duration = 1;
  bool loop = false;
  int burstCount = 0;  ///< At the start of each round.
  float rate = 0;      ///< Each second.
  int maxParticles = 200;

  // Where: in a circle, in a box, or both added up
  float radius = 0;
  Vec2 box{0};

  /// Whether particles are left behind when the node moves.
  bool worldSpace = true;

  // What each starts with
  Interval lifetime = 1;
  Interval size = 1;  ///< Its width.
  Interval speed = 0;
  Interval heading{0, 360};  ///< 0 is to the right.
  Interval angle = 0;
  Interval spin = 0;    ///< Each second.
  Interval tumble = 0;  ///< Each second, about its own level axis, as confetti does.
  Interval custom = 0;  ///< For whoever steers the particles.
  std::vector<Color> colors{kWhite};

  // What becomes of it. The curves run over the share of its life that has gone.
  float gravity = 0;  ///< Downwards.
  float drag = 0;     ///< The speed falls to about a third in 1 / drag seconds.
  Easing sizeOverLife;
  Easing alphaOverLife = Curve{{0.6f, 1}, {1, 0}};
};

/// In world space, or in the node's when the system is not `worldSpace`.
struct Particle {
  Vec3 position{0};
  Vec2 velocity{0};
  float size = 1;
  float angle = 0;
  float spin = 0;
  float tumble = 0;
  float custom = 0;
  Color color = kWhite;
  float startLifetime = 1;
  float remainingLifetime = 1;

  /// From 0 at its birth to 1 at its end.
  float LifeGone() const { return 1 - remainingLifetime / startLifetime; }
};

/// Emits, moves and draws small sprites. Under a canvas it is drawn in hierarchy order until it is given a
/// sorting. Being disabled clears it.
class ParticleSystem : public Drawable, public ParticleSettings {
 public:
  explicit ParticleSystem(ParticleSettings settings = {}) : ParticleSettings(std::move(settings)) {}

  /// When set, particles are born on this picture, wherever the system's node is.
  Ref<SpriteRenderer> shapeRenderer;

  /// Starts a round, unless it is looping already. On an inactive node, the round starts with the node.
  void Play(bool withChildren = true);

  /// Emits no more. The living particles go on to their end.
  void Stop(bool withChildren = true);

  void Emit(int count);
  void Clear() { particles_.clear(); }

  bool IsEmitting() const { return emitting_; }
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }

  /// The living particles, which may be moved.
  std::span<Particle> Particles() { return particles_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Paint(Painter& painter) override;
  bool FollowsCanvas() const override { return sorting == Sorting{}; }

 private:
  std::vector<ParticleSystem*> Family(bool withChildren);
  void MoveParticles(float seconds);
  void RunEmission(float seconds);
  Vec3 BirthPlace() const;
  float UnitLength() const;

  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool burstDue_ = false;
  float elapsed_ = 0;
  float owed_ = 0;  // The part of a particle that the rate has earned so far.
  Mesh mesh_;
};

}  // namespace tavik
