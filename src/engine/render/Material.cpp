/*
 * Stores a material's colours and numbers by property name, and works out tint and scrolling from
 * them. Colours are fixed in number at creation, while numbers appear when first set. Each number
 * also carries its sum over time, which `SetFloat` brings up to date and `ScrollOffset` reads.
 */
#include "engine/render/Material.h"

#include "engine/core/Time.h"

namespace {
int liveCount = 0;
}

Material::Counted::Counted() { ++liveCount; }
Material::Counted::~Counted() { --liveCount; }
int Material::LiveCount() { return liveCount; }

std::shared_ptr<Material> Material::Create(Shading shading, Colors colors) {
  auto material = std::make_shared<Material>();
  material->shading = shading;
  material->colors_ = std::move(colors);
  return material;
}

// The copy takes the sums along, so its texture scrolls on from the same place.
std::shared_ptr<Material> Material::Copy() const { return std::make_shared<Material>(*this); }

Color Material::GetColor(std::string_view property) const {
  const auto found = colors_.find(property);
  return found == colors_.end() ? colors::kClear : found->second;
}

void Material::SetColor(std::string_view property, Color value) {
  if (const auto found = colors_.find(property); found != colors_.end()) found->second = value;
}

float Material::GetFloat(std::string_view property) const {
  const auto found = numbers_.find(property);
  return found == numbers_.end() ? 0 : found->second.value;
}

void Material::SetFloat(std::string_view property, float value) {
  Number& number = numbers_[std::string(property)];
  // `Sum` still sees the old value and time here, because the assignment comes after it. A speed
  // of 0.25 set at 10 s and changed at 17 s stores 1.75, so the offset stays 0.75.
  number = {value, Time::Now(), number.Sum()};
}

double Material::Number::Sum() const { return sumWhenSet + value * (Time::Now() - setAt); }

float Material::ScrollOffset(std::string_view speedProperty) const {
  const auto found = numbers_.find(speedProperty);
  // The remainder is taken in double, before narrowing, to stay precise after a long run. A
  // negative speed gives an offset from 0 down to -1.
  return found == numbers_.end() ? 0 : float(std::fmod(found->second.Sum(), 1.0));
}

Color Material::Tint() const {
  Color tint = colors::kWhite;
  for (const auto& [property, value] : colors_) {
    if (property == kColor || property == kTintColor || property == kAlbedo) tint = tint * value;
  }
  return tint;
}
