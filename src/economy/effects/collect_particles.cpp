/*
 * Moves particles towards a goal in two ways. The first component adds a growing pull to wherever
 * the particles are; the second computes each position afresh from the particle's age, along a
 * line with a sideways bow. Both steer only after their Play has been called. The follow stream
 * must be aimed before it plays, and the coin effect does both through the shared instance.
 */
#include "economy/effects/collect_particles.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

namespace tavik {
namespace {

// Shorter vectors count as having no direction, which avoids a division by almost zero.
constexpr float kNoLength = 0.00001f;

}  // namespace

void CollectParticles::OnCreate() {
  if (!particleSystem) particleSystem = node().Get<ParticleSystem>();
  // Pushes the component's own settings into the system, replacing what the system held.
  SetRotateAngle(rotateAngle);
  SetDuration(duration);
  SetSpawnRate(spawnRate);
  SetLifeTime(lifeTime);
}

// This and the setters below store the value even without a system, and keep both in step when
// there is one.
void CollectParticles::SetRotateAngle(float angle) {
  rotateAngle = angle;
  if (particleSystem) particleSystem->spin = angle;
}

void CollectParticles::SetSpawnRate(float rate) {
  spawnRate = rate;
  if (particleSystem) particleSystem->rate = rate;
}

void CollectParticles::SetDuration(float seconds) {
  duration = seconds;
  if (particleSystem) particleSystem->duration = seconds;
}

void CollectParticles::SetLifeTime(float seconds) {
  lifeTime = seconds;
  if (particleSystem) particleSystem->lifetime = seconds;
}

float CollectParticles::GetDuration() const {
  return particleSystem ? particleSystem->duration : duration;
}

// The longest lifetime counts, so waiting this long covers the slowest particle.
float CollectParticles::GetParticleMoveDuration() const {
  return particleSystem ? particleSystem->lifetime.max : lifeTime;
}

void CollectParticles::Play() {
  if (!particleSystem) return;
  particleSystem->Play(false);
  pulling_ = true;
}

void CollectParticles::Update() {
  if (!pulling_ || !particleSystem) return;
  // Read every frame, so the particles follow a moving target. Without a node the last set
  // position stands.
  if (targetTransform) targetPosition = targetTransform->Position();
  for (Particle& particle : particleSystem->Particles()) {
    // The pull is a share of the distance left, applied every frame. At half life it is 0.5 to the
    // 8th, about 0.004; at nine tenths about 0.43; at the end 1, which puts the particle on the
    // target.
    const float pull = std::pow(particle.LifeGone(), kPullPower);
    particle.position += pull * (targetPosition - particle.position);
  }
}

void ParticlesFollowTarget::OnCreate() {
  // The latest one created takes over the shared instance.
  instance = this;
  if (!system) system = node().Get<ParticleSystem>();
}

void ParticlesFollowTarget::OnDestroy() {
  // Only the current holder clears it, so an older stream going away doesn't disconnect a newer
  // one.
  if (instance == this) instance = nullptr;
}

void ParticlesFollowTarget::SetUp(Node& sourcePoint, Node& targetPoint) {
  node().SetPosition(sourcePoint.Position());
  Aim(sourcePoint.Position(), targetPoint.Position());
}

void ParticlesFollowTarget::Aim(Vec3 source, Vec3 target) {
  sourcePosition_ = source;
  targetPosition_ = target;
  delta_ = targetPosition_ - sourcePosition_;
  // The way turned a quarter counterclockwise in the plane: (3, 4) gives (-4, 3), and as a unit
  // (-0.8, 0.6). If both points coincide, the normal is zero and the particles don't bow.
  const Vec3 side{-delta_.y, delta_.x, 0};
  const float length = glm::length(side);
  normal_ = length > kNoLength ? side / length : Vec3(0);
}

void ParticlesFollowTarget::Test() {
  if (!effectcam || !targetTransform)
    return spdlog::error("The follow stream's test needs its camera and target");
  const Camera& camera = *effectcam;
  const Vec3 target = targetTransform->Position();
  const Vec2 point{target};
  const Vec2 viewport = camera.ScreenToViewport(point);
  const Vec2 screen = camera.ViewportToScreen(point);
  const Vec3 fromScreen = camera.ScreenToWorld(point);
  const Vec3 fromViewport = camera.ViewportToWorld(point);
  spdlog::error("({:.2f}, {:.2f})", viewport.x, viewport.y);
  spdlog::error("({:.2f}, {:.2f})", screen.x, screen.y);
  spdlog::error("({:.2f}, {:.2f}, {:.2f})", fromScreen.x, fromScreen.y, fromScreen.z);
  spdlog::error("({:.2f}, {:.2f}, {:.2f})", fromViewport.x, fromViewport.y, fromViewport.z);

  Aim(Vec3(camera.WorldToViewport(node().Position()), 0), Vec3(camera.WorldToViewport(target), 0));
  Play();
}

void ParticlesFollowTarget::Play() {
  if (!system) return;
  system->Play(false);
  steering_ = true;
}

float ParticlesFollowTarget::GetDuration() const {
  return system ? system->duration : 0;
}

float ParticlesFollowTarget::GetParticleMoveDuration() const {
  return system ? system->lifetime.max : 0;
}

void ParticlesFollowTarget::Update() {
  if (!steering_ || !system) return;
  for (Particle& particle : system->Particles()) {
    const float remaining = particle.remainingLifetime / particle.startLifetime;
    const float way = std::clamp(1 - remaining, 0.0f, 1.0f);
    // Zero at both ends of life and 1 in the middle. With 0.75 of its life remaining, a particle
    // is 0.25 along the way and at 0.75 of its bow.
    const float bow = 1 - (2 * remaining - 1) * (2 * remaining - 1);
    particle.position = sourcePosition_ + delta_ * way + normal_ * particle.custom * bow;
  }
}

void EffectUltility::PlayCoinCollectEffect(Node& tr1, Node& tr2) {
  if (!ParticlesFollowTarget::instance) return;
  ParticlesFollowTarget::instance->SetUp(tr1, tr2);
  ParticlesFollowTarget::instance->Play();
}

}  // namespace tavik
