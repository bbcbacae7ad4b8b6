#include "platform/graphics/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdint>

#include "platform/graphics/WeatherShelter.h"

namespace tr {

TR_REGISTER(ParticleEffect, Component) {
  r.Field("kind", &ParticleEffect::kind);
  r.Field("emissionRate", &ParticleEffect::emissionRate);
  r.Field("areaSize", &ParticleEffect::areaSize);
  r.Field("color", &ParticleEffect::color);
}

namespace {

struct KindLook {
  float fallSpeed;  // m/s downwards
  float drift;      // m/s sideways (wind) for dust, sway amplitude for snow
  float size;       // m
  Color color;
};

KindLook LookOf(ParticleKind kind) {
  switch (kind) {
    case ParticleKind::Rain: return {14.0f, 0.0f, 0.03f, {0.70f, 0.75f, 0.85f, 0.55f}};
    case ParticleKind::Snow: return {1.6f, 0.6f, 0.09f, {1, 1, 1, 0.9f}};
    case ParticleKind::Dust: return {0.25f, 2.5f, 0.35f, {0.78f, 0.66f, 0.48f, 0.35f}};
  }
  return {1, 0, 0.1f, Color::White()};
}

// A well-mixed hash to 0..1, so neighbouring indices land far apart.
float Hash01(std::uint32_t a, std::uint32_t b) {
  std::uint64_t x = (static_cast<std::uint64_t>(a) << 32) ^ (b * 0x9E3779B97F4A7C15ull);
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBull;
  x ^= x >> 31;
  return static_cast<float>(x >> 40) / static_cast<float>(1u << 24);
}

// The boxes of the shelters the effect's box reaches into; only those are asked about each particle.
struct NearShelters {
  std::array<ShelterBox, 8> boxes{};
  int count = 0;

  NearShelters(Vec3 centre, Vec3 half) {
    float reach = half.Length();
    for (const WeatherShelter* shelter : WeatherShelter::Enabled()) {
      if (count < static_cast<int>(boxes.size()) && shelter->Near(centre, reach)) boxes[count++] = shelter->Box();
    }
  }
  bool Cover(Vec3 p) const {
    for (int i = 0; i < count; ++i) {
      if (boxes[static_cast<size_t>(i)].Covers(p)) return true;
    }
    return false;
  }
};

}  // namespace

float ParticleEffect::Lifetime() const {
  KindLook look = LookOf(kind);
  float height = std::max(areaSize.y, 0.01f);
  // Slow kinds would live for minutes; recycling them keeps the box evenly filled.
  return std::clamp(height / look.fallSpeed, 0.5f, 12.0f);
}

int ParticleEffect::ParticleCount() const {
  float alive = std::max(emissionRate, 0.0f) * Lifetime();
  return static_cast<int>(std::min(alive, static_cast<float>(kMaxParticles)));
}

Color ParticleEffect::ParticleColor() const {
  Color base = LookOf(kind).color;
  return {base.r * color.r, base.g * color.g, base.b * color.b, base.a * color.a};
}

int ParticleEffect::Sample(float time, std::span<Particle> out) const {
  KindLook look = LookOf(kind);
  int count = std::min(ParticleCount(), static_cast<int>(out.size()));
  float life = Lifetime();
  Vec3 centre = transform().position();
  Vec3 half = areaSize * 0.5f;
  NearShelters shelters(centre, half);
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    auto index = static_cast<std::uint32_t>(i);
    float shifted = time + Hash01(index, 0) * life;
    auto cycle = static_cast<std::uint32_t>(std::floor(shifted / life));
    float age = shifted - static_cast<float>(cycle) * life;
    float fx = Hash01(index, cycle * 3 + 1), fz = Hash01(index, cycle * 3 + 2);
    Vec3 velocity{0, -look.fallSpeed, 0};
    Vec3 p{centre.x + (fx * 2 - 1) * half.x, centre.y + half.y - age * look.fallSpeed, centre.z + (fz * 2 - 1) * half.z};
    if (kind == ParticleKind::Snow) {
      float phase = Hash01(index, 7) * 6.283f;
      p.x += std::sin(time * 1.3f + phase) * look.drift;
      p.z += std::cos(time * 0.9f + phase) * look.drift;
    } else if (kind == ParticleKind::Dust) {
      // Dust blows across the box and wraps round, staying inside it.
      float across = std::fmod(fx * areaSize.x + age * look.drift, std::max(areaSize.x, 0.01f));
      p.x = centre.x - half.x + across;
      p.y = centre.y - half.y + Hash01(index, cycle * 3 + 3) * areaSize.y + std::sin(time + fz * 6.283f) * 0.3f;
      velocity = {look.drift, 0, 0};
    }
    // Fade in and out over the first and last tenth of a life, so recycling never pops.
    float fade = std::min(Clamp01(age / (life * 0.1f)), Clamp01((life - age) / (life * 0.1f)));
    float size = look.size * (0.7f + 0.6f * Hash01(index, 11));
    if (shelters.Cover(p)) continue;
    out[static_cast<size_t>(kept++)] = {p, velocity, size, fade};
  }
  return kept;
}

}  // namespace tr
