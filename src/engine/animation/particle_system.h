#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/render/graphic.h"
#include "engine/scene/asset.h"

namespace ilyra {

// A number drawn anew for each particle. Content writes one number, or the two bounds.
struct FloatRange {
  float Draw() const;

  float min = 0, max = 0;
};

void ParseValue(std::string_view text, FloatRange& value);

// Where particles start within `area`: anywhere in the box or the ellipse, or on the ellipse's edge.
ILYRA_ENUM(EmitterShape, box, disc, ring);

// Emits copies of one picture, which move in the space of its object. An effect is a tree of these, one for each kind
// of particle, so playing and stopping reach the systems below as well. Deactivating the object clears its particles.
class ParticleSystem : public Graphic {
  ILYRA_COMPONENT(ParticleSystem, Graphic);

 public:
  // Starts over; particles that are alive go on.
  void Play();
  // Ends the emission and lets the living particles finish.
  void Stop();
  // Whether this system or one below it still emits or has particles.
  bool IsAlive() const;
  // Of this system alone.
  size_t ParticleCount() const { return particles.size(); }

  void Draw(DrawList& list, const Appearance& appearance) const override;

  // Without one the system only groups those below it.
  PictureRef picture;
  bool additive = false;
  bool playOnEnable = true;
  bool unscaledTime = false;

  // After `delay`, `burst` particles come at once and `rate` a second for `duration`; a loop repeats that.
  float delay = 0;
  float duration = 1;
  bool loop = false;
  int burst = 0;
  float rate = 0;
  // Begins as if it had been running for a while.
  bool prewarm = false;

  EmitterShape shape = EmitterShape::box;
  Vec2 area{0, 0};
  FloatRange life{1, 1};
  FloatRange speed;
  // Degrees from the x axis; with `radial`, from the line that leads from the centre to the particle.
  FloatRange direction{0, 360};
  bool radial = false;
  Vec2 gravity{0, 0};
  // The share of its speed that a particle loses, as a rate per second.
  float drag = 0;

  // The picture's width. Its height is in proportion, times `aspect`.
  FloatRange size{32, 32};
  float aspect = 1;
  FloatRange rotation;
  FloatRange spin;
  // Turns the picture's x axis the way the particle flies.
  bool alignToMotion = false;
  // Factors, spread evenly over a particle's life.
  std::vector<float> sizeOverLife;
  // A further factor on the height alone.
  std::vector<float> heightOverLife;
  std::vector<float> alphaOverLife;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, size, rotation, spin;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void Begin();
  void Simulate(float seconds);
  void Emit(float seconds);
  Particle MakeParticle() const;

  std::vector<Particle> particles;
  bool isEmitting = false;
  bool hasBurst = false;
  // Since the present round began; negative during the delay.
  float time = 0;
  // The fraction of a particle that the rate has yet to emit.
  float owed = 0;
};

}  // namespace ilyra
