/*
 * Simulates and draws short-lived copies of a picture. Play and Stop reach the systems of the
 * whole active tree, while each system advances itself in LateUpdate: Simulate ages and moves the
 * living particles, drops the expired ones and lets Emit add new ones through MakeParticle. Begin
 * resets the clock and the counters that Emit relies on, and Draw only reads the result.
 */
#include "engine/animation/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/declare.h"

namespace ilyra {
namespace {

constexpr size_t kMaxParticles = 1000;
constexpr float kPrewarmStep = 0.1f;

Vec2 UnitVector(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) / Radians(1); }

// Values spread evenly over a particle's life, with straight lines between them.
template <class T>
T OverLife(const std::vector<T>& values, float life, const T& fallback) {
  if (values.size() < 2) return values.empty() ? fallback : values.front();
  const float place = Clamp01(life) * static_cast<float>(values.size() - 1);
  // Keeps index + 1 inside the list when life is 1. With {0, 1, 0} and life 0.75, place is 1.5, so
  // the result lies halfway between the second and third values, at 0.5.
  const size_t index = std::min(static_cast<size_t>(place), values.size() - 2);
  return Lerp(values[index], values[index + 1], place - static_cast<float>(index));
}

// Within the square from -1 to 1.
Vec2 DrawPoint(EmitterShape shape) {
  RandomStream& random = Random::Decoration();
  if (shape == EmitterShape::box) return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
  const Vec2 edge = UnitVector(random.Range(0.0f, 360.0f));
  // The root spreads points evenly over the disc; a plain draw would crowd them at the centre.
  return shape == EmitterShape::ring ? edge : edge * std::sqrt(random.Range(0.0f, 1.0f));
}

// The systems of the object and all its active children, until `visit` returns false. Effects ask this every frame,
// so it makes no list.
template <class Visit>
void ForEachInTree(Object& root, Visit visit) {
  root.Walk(false, [&visit](Object& object) {
    ParticleSystem* system = object.GetComponent<ParticleSystem>();
    return !system || visit(*system);
  });
}

}  // namespace

float FloatRange::Draw() const { return min == max ? min : Random::Decoration().Range(min, max); }

void ParseValue(std::string_view text, FloatRange& value) {
  const auto bounds = ParseValue<Vec2>(text);
  value = {bounds.x, bounds.y};
}

ILYRA_DECLARE(ParticleSystem) {
  OPTIONAL_FIELD(picture);
  FIELD(additive);
  FIELD(playOnEnable);
  FIELD(unscaledTime);
  FIELD(delay);
  FIELD(duration);
  FIELD(loop);
  FIELD(burst);
  FIELD(rate);
  FIELD(prewarm);
  FIELD(shape);
  FIELD(area);
  FIELD(life);
  FIELD(speed);
  FIELD(direction);
  FIELD(radial);
  FIELD(gravity);
  FIELD(drag);
  FIELD(size);
  FIELD(aspect);
  FIELD(rotation);
  FIELD(spin);
  FIELD(alignToMotion);
  FIELD(sizeOverLife);
  FIELD(heightOverLife);
  FIELD(alphaOverLife);
}

void ParticleSystem::Play() {
  ForEachInTree(object(), [](ParticleSystem& system) {
    system.Begin();
    return true;
  });
}

void ParticleSystem::Stop() {
  ForEachInTree(object(), [](ParticleSystem& system) {
    system.isEmitting = false;
    return true;
  });
}

bool ParticleSystem::IsAlive() const {
  bool isAlive = false;
  ForEachInTree(object(), [&](const ParticleSystem& system) {
    // A system without a picture emits nothing, so emitting alone doesn't make it alive.
    // Overwriting isAlive works because the walk ends at the first true.
    isAlive = (system.isEmitting && system.picture) || !system.particles.empty();
    return !isAlive;
  });
  return isAlive;
}

void ParticleSystem::OnEnable() {
  // Begin and not Play, so the systems below follow their own playOnEnable.
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  isEmitting = false;
  particles.clear();
}

void ParticleSystem::Begin() {
  isEmitting = true;
  hasBurst = false;
  time = -delay;
  owed = 0;
  if (!prewarm || !particles.empty()) return;
  // Covers at least the longest life: a life.max of 0.25 takes three steps. The delay runs down in
  // them as well.
  for (int step = 0; static_cast<float>(step) * kPrewarmStep < life.max; ++step) Simulate(kPrewarmStep);
}

// After the clips, so that an effect started by a clip's event shows in the same frame.
void ParticleSystem::LateUpdate() { Simulate(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Simulate(float seconds) {
  // Exponential, so the drag over a second doesn't depend on how many frames it is cut into.
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * slowing + gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Done before Emit, which frees room under kMaxParticles and lets a new particle be drawn at age
  // 0.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (isEmitting) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
  time += seconds;
  if (time < 0) return;
  // Only time since the delay ended counts: from -0.1, a step of 0.3 pays for 0.2. The fraction
  // carries over, so at 2.5 owed, two particles come now and 0.5 waits.
  owed += rate * std::min(seconds, time);
  int count = static_cast<int>(owed);
  owed -= static_cast<float>(count);
  if (!std::exchange(hasBurst, true)) count += burst;
  // Particles over the limit, or due without a picture, are dropped and not owed.
  for (; picture && count > 0 && particles.size() < kMaxParticles; --count) particles.push_back(MakeParticle());

  if (time < duration) return;
  isEmitting = loop;
  hasBurst = false;
  // Carries the overshoot into the next round, so 1.2 with a duration of 1 goes on at 0.2. A
  // duration of 0 is kept from fmod, which would give NaN.
  time = duration > 0 ? std::fmod(time, duration) : 0;
}

ParticleSystem::Particle ParticleSystem::MakeParticle() const {
  const Vec2 position = DrawPoint(shape) * area / 2.0f;
  const Vec2 heading = UnitVector(direction.Draw() + (radial ? AngleOf(position) : 0));
  return {position, heading * speed.Draw(), 0, life.Draw(), size.Draw(), rotation.Draw(), spin.Draw()};
}

void ParticleSystem::Draw(DrawList& list, const Appearance& appearance) const {
  if (!picture) return;
  const Paint paint{picture->image, additive ? Blend::Add : Blend::Normal, appearance.grey};
  // One unit wide, so that scaling by particle.size gives the width: a 64 by 32 picture at size 32
  // and aspect 1 comes out 32 by 16.
  const Rect box = Rect::Around({0, 0}, {1, aspect * picture->size.y / picture->size.x});
  for (const Particle& particle : particles) {
    const float progress = particle.life > 0 ? particle.age / particle.life : 1;
    const Vec2 scale =
        Vec2(1, OverLife(heightOverLife, progress, 1.0f)) * particle.size * OverLife(sizeOverLife, progress, 1.0f);
    const float angle = particle.rotation + (alignToMotion ? AngleOf(particle.velocity) : 0);
    const Color tint = color * appearance.tint;
    list.AddRect(appearance.transform * Affine::From(particle.position, angle, scale), box, paint,
                 tint.Faded(OverLife(alphaOverLife, progress, 1.0f)));
  }
}

}  // namespace ilyra
