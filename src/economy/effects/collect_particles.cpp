#include "economy/effects/collect_particles.h"

#include <algorithm>
#include <cmath>

namespace tavik {
namespace {

constexpr float kNoLength = 0.00001f;

}  // namespace

void CollectParticles::OnCreate() {
  if (!particleSystem) particleSystem = node().Get<ParticleSystem>();
  SetRotateAngle(rotateAngle);
  SetDuration(duration);
  SetSpawnRate(spawnRate);
  SetLifeTime(lifeTime);
}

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
  if (targetTransform) targetPosition = targetTransform->Position();
  for (Particle& particle : particleSystem->Particles()) {
    const float pull = std::pow(particle.LifeGone(), kPullPower);
    particle.position += pull * (targetPosition - particle.position);
  }
}

void ParticlesFollowTarget::OnCreate() {
  instance = this;
  if (!system) system = node().Get<ParticleSystem>();
}

void ParticlesFollowTarget::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ParticlesFollowTarget::SetUp(Node& sourcePoint, Node& targetPoint) {
  node().SetPosition(sourcePoint.Position());
  sourcePosition_ = sourcePoint.Position();
  targetPosition_ = targetPoint.Position();
  delta_ = targetPosition_ - sourcePosition_;
  const Vec3 side{-delta_.y, delta_.x, 0};
  const float length = glm::length(side);
  normal_ = length > kNoLength ? side / length : Vec3(0);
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
