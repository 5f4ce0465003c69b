/*
 * Emits particles, moves them and paints them as quads in one mesh. Update first ages the living
 * and then lets emission add new ones, so a newborn is painted where it was born. Particles live
 * in the world or in the node's space, depending on `worldSpace`; birth, speed, gravity and
 * painting must all agree on that choice. Stopping ends the emission but leaves living particles
 * to run out, while disabling also clears them.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/polygon.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"

namespace tavik {
namespace {

/// How often a point of a picture's box is drawn by lot in the hope that it lies on the picture.
constexpr int kPlacingTries = 16;

// Equal ends give the exact value and draw no random number.
float Roll(Interval interval) {
  return interval.min == interval.max ? interval.min : Random::Range(interval.min, interval.max);
}

Vec2 Direction(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Vec2 PointIn(const Rect& rect) {
  return {Roll({rect.min.x, rect.max.x}), Roll({rect.min.y, rect.max.y})};
}

Vec3 PointOn(const SpriteRenderer& renderer) {
  const std::vector<Vec2> outline = renderer.LocalOutline();
  Vec2 point = PointIn(renderer.LocalBounds());
  // The first draw counts as a try, so up to 15 more follow. After that the last point is used
  // even if it lies off the outline.
  for (int tries = 1; tries < kPlacingTries && !outline.empty() && !PolygonContains(outline, point);
       ++tries) {
    point = PointIn(renderer.LocalBounds());
  }
  return renderer.node().ToWorld({point, 0});
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) {
    // A running loop is left alone, whereas a system that does not loop starts over with a new
    // burst. Living particles stay in both cases.
    if (system->emitting_ && system->loop) continue;
    system->emitting_ = true;
    system->burstDue_ = true;
    system->elapsed_ = 0;
    system->owed_ = 0;
  }
}

void ParticleSystem::Stop(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) system->emitting_ = false;
}

void ParticleSystem::Emit(int count) {
  // With no room left, the count is zero or less and the loop does not run.
  count = std::min(count, maxParticles - static_cast<int>(particles_.size()));
  for (; count > 0; --count) {
    const Vec3 direction(Direction(Roll(heading)), 0);
    const float life = Roll(lifetime);
    // Such a particle would be dead at birth; it still uses up one of the count.
    if (life <= 0) continue;

    particles_.push_back({
        .position = BirthPlace(),
        .velocity = Vec2(worldSpace ? node().Rotation() * direction : direction) * Roll(speed) * UnitLength(),
        .size = Roll(size),
        .angle = Roll(angle),
        .spin = Roll(spin),
        .tumble = Roll(tumble),
        .custom = Roll(custom),
        .color = colors.empty() ? kWhite : Random::Pick(colors),
        .startLifetime = life,
        .remainingLifetime = life,
    });
  }
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
  Stop(false);
  Clear();
}

void ParticleSystem::Update() {
  MoveParticles(Time::Delta());
  if (emitting_) RunEmission(Time::Delta());
}

void ParticleSystem::Paint(Painter& painter) {
  const Rect uv = sprite ? sprite->uv : Rect{};
  // The size sets the width, and the height follows the picture: one of 64 by 32 at size 2 is
  // painted 2 by 1.
  const Vec2 shape(1, sprite ? sprite->size.y / sprite->size.x : 1);

  mesh_.Clear();
  for (const Particle& particle : particles_) {
    const float gone = particle.LifeGone();
    Vec2 extent = shape * particle.size * (sizeOverLife ? sizeOverLife(gone) : 1);
    // Tumbling is shown by squeezing the height by the cosine of the angle turned so far. At 180
    // degrees a second the quad is flat after half a second and upside down after one.
    extent.y *= Direction(particle.tumble * gone * particle.startLifetime).x;
    const Color faded = particle.color * Color(1, 1, 1, alphaOverLife ? alphaOverLife(gone) : 1);
    mesh_.AddQuad(Rect::Around(Vec2(0), extent), uv, faded);

    const Vec3 center = worldSpace ? node().ToLocal(particle.position) : particle.position;
    const Vec2 right = Direction(particle.angle);
    // The quad was added around the origin, so its four corners, the last in the mesh, can be
    // turned first and then moved to the centre.
    for (Vertex& corner : std::span(mesh_.vertices).last(4)) {
      corner.position =
          center + Vec3(right * corner.position.x + Vec2(-right.y, right.x) * corner.position.y, 0);
    }
  }
  painter.Draw(mesh_, sprite ? sprite->texture : nullptr);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  return withChildren ? node().GetAllInChildren<ParticleSystem>(true) : std::vector{this};
}

void ParticleSystem::MoveParticles(float seconds) {
  if (particles_.empty()) return;

  const float fall = gravity * UnitLength() * seconds;
  // Exponential, so that the slowing does not depend on the frame rate: two half steps multiply to
  // the same factor as one whole step.
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = (particle.velocity - Vec2(0, fall)) * slowing;
    particle.position += Vec3(particle.velocity * seconds, 0);
    particle.angle += particle.spin * seconds;
    particle.remainingLifetime -= seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::RunEmission(float seconds) {
  if (std::exchange(burstDue_, false)) Emit(burstCount);

  // Fractions carry over between frames. At a rate of 50 and 1/60 s, the first frame owes 0.83 and
  // emits none; the second owes 1.67, emits one and keeps 0.67. Without looping, time past the
  // duration is not counted.
  owed_ += rate * (loop ? seconds : std::min(seconds, duration - elapsed_));
  const int due = static_cast<int>(owed_);
  owed_ -= due;
  Emit(due);

  elapsed_ += seconds;
  if (elapsed_ < duration) return;
  // A loop starts its next round from zero, and its burst follows in the next update.
  elapsed_ = 0;
  emitting_ = loop;
  burstDue_ = loop;
}

Vec3 ParticleSystem::BirthPlace() const {
  if (shapeRenderer) {
    // The picture gives x and y, but the depth stays that of this system's node.
    const Vec3 point(Vec2(PointOn(*shapeRenderer)), node().Position().z);
    return worldSpace ? point : node().ToLocal(point);
  }

  Vec3 point(PointIn(Rect::Around(Vec2(0), box)), 0);
  if (radius > 0) {
    // The square root spreads points evenly over the disc: a quarter of them fall within half the
    // radius, which is a quarter of the area.
    const float distance = radius * std::sqrt(Random::Value());
    point += Vec3(Direction(Roll({0, 360})) * distance, 0);
  }
  return worldSpace ? node().ToWorld(point) : point;
}

/// One unit of the node, in the space that the particles live in.
float ParticleSystem::UnitLength() const {
  // A mirrored node has a negative scale, which would otherwise reverse speed and gravity.
  return worldSpace ? std::abs(node().WorldScale().y) : 1;
}

}  // namespace tavik
