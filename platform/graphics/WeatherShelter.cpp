/*
 * Keeps a list of the enabled shelters and tests points against their boxes. Enabling adds a
 * shelter to the shared list, and disabling or destroying takes it out, so the list holds plain
 * pointers without owning them.
 */
#include "platform/graphics/WeatherShelter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Object.h"

namespace tr {

namespace {
std::vector<const WeatherShelter*>& Registry() {
  // Room for every tunnel of a course: enabling one allocates only past that.
  static std::vector<const WeatherShelter*> shelters = [] {
    std::vector<const WeatherShelter*> v;
    v.reserve(32);
    return v;
  }();
  return shelters;
}
}  // namespace

TR_REGISTER(WeatherShelter, Component) { r.Field("size", &WeatherShelter::size); }

void WeatherShelter::OnEnable() {
  auto& shelters = Registry();
  // The search keeps a shelter listed once even if it is enabled twice.
  if (std::find(shelters.begin(), shelters.end(), this) == shelters.end()) shelters.push_back(this);
}

void WeatherShelter::OnDisable() {
  auto& shelters = Registry();
  shelters.erase(std::remove(shelters.begin(), shelters.end(), this), shelters.end());
}

// Leaves no pointer to a destroyed shelter behind; removing one already gone changes nothing.
void WeatherShelter::OnDestroy() { OnDisable(); }

bool ShelterBox::Covers(Vec3 worldPoint) const {
  Vec3 local = toLocal.MultiplyPoint(worldPoint);
  // Points exactly on a face count as covered.
  return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y && std::fabs(local.z) <= half.z;
}

ShelterBox WeatherShelter::Box() const { return {transform().LocalToWorld().InverseAffine(), size * 0.5f}; }

bool WeatherShelter::Near(Vec3 centre, float radius) const {
  float reach = (size * 0.5f).Length() + radius;
  return (centre - transform().position()).SqrLength() <= reach * reach;
}

// This views the list itself, so do not enable or disable shelters while walking it.
std::span<const WeatherShelter* const> WeatherShelter::Enabled() { return Registry(); }

}  // namespace tr
