#pragma once
// Weather: rain, snow or dust falling or drifting through a box around its
// object. Particles have no state of their own: each one's place is a pure
// function of its index and the time, so the effect costs nothing until it is
// drawn, never allocates, and looks the same on every run.
#include <span>

#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {

enum class ParticleKind { Rain, Snow, Dust };

struct Particle {
  Vec3 position;  // world space
  Vec3 velocity;  // m/s, for streaks
  float size = 0;
  float alpha = 1;
};

class ParticleEffect : public Component {
  TR_COMPONENT(ParticleEffect)

 public:
  static constexpr int kMaxParticles = 4000;

  ParticleKind kind = ParticleKind::Rain;
  float emissionRate = 300;        // particles per second
  Vec3 areaSize{40, 20, 40};       // the box, centred on the object, particles live in
  Color color = Color::White();    // multiplies the kind's own colour

  // How many particles are alive at once: the rate times how long one lives.
  int ParticleCount() const;
  float Lifetime() const;
  // The kind's base colour times `color`.
  Color ParticleColor() const;
  // Fills up to out.size() particles at that time (seconds), leaving out those
  // inside an enabled WeatherShelter; returns how many.
  int Sample(float time, std::span<Particle> out) const;
};

}  // namespace tr

TR_ENUM(tr::ParticleKind, {"Rain", 0}, {"Snow", 1}, {"Dust", 2})
