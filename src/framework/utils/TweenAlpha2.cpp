#include "framework/utils/TweenAlpha2.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace {

constexpr std::string_view kUnfadedName = "LeFade";

float OwnAlpha(const SceneObject& object) {
  if (const auto* graphic = object.Get<Graphic>()) return graphic->color.a;
  if (const auto* sprite = object.Get<SpriteRenderer>()) return sprite->color.a;
  const auto* renderer = object.Get<Drawable>();
  return renderer && renderer->SharedMaterial() ? renderer->SharedMaterial()->GetColor().a : 1;
}

void SetOwnAlpha(const SceneObject& object, float alpha) {
  if (auto* graphic = object.Get<Graphic>()) {
    graphic->color.a = alpha;
  } else if (auto* sprite = object.Get<SpriteRenderer>()) {
    sprite->color.a = alpha;
  } else if (auto* renderer = object.Get<Drawable>()) {
    TweenAlpha2::SetAlpha(*renderer, alpha);
  }
}

template <class Colored>
void FadeAllButUnfaded(const std::vector<Colored*>& parts, float alpha) {
  for (Colored* part : parts) {
    if (part->Object().name != kUnfadedName) part->color.a = alpha;
  }
}

}  // namespace

Tween TweenAlpha2::Begin(SceneObject& object, float duration, float alpha) {
  const auto set = [&object](float value) { SetOwnAlpha(object, value); };
  if (duration > 0) return Animate(object).Value(OwnAlpha(object), alpha, duration, set, Ease::Linear);
  set(alpha);
  return {};
}

float TweenAlpha2::value() const { return OwnAlpha(Object()); }

void TweenAlpha2::SetValue(float alpha) const {
  if (auto* graphic = Object().Get<Graphic>()) {
    SetAlpha(*graphic, alpha);
  } else if (auto* sprite = Object().Get<SpriteRenderer>()) {
    SetAlpha(*sprite, alpha);
  } else {
    SetOwnAlpha(Object(), alpha);
  }
}

void TweenAlpha2::PlayTo(float factor) {
  StopTweens(*this);
  const float seconds = duration * std::abs(factor - factor_);
  const auto update = [this](float now) { OnUpdate(now); };
  Animate(*this).Value(factor_, factor, seconds, update, Ease::Linear);
}

void TweenAlpha2::OnUpdate(float factor) {
  factor_ = Clamp01(factor);
  SetValue(Lerp(from, to, factor_));
}

void TweenAlpha2::setAlphaAnimChilren(SceneObject& object, float alpha) {
  for (auto* sprite : object.GetAllInChildren<SpriteRenderer>(true)) sprite->color.a = alpha;
}

void TweenAlpha2::SetAlpha(Graphic& graphic, float alpha) const {
  graphic.color.a = alpha;
  FadeAllButUnfaded(graphic.Object().GetAllInChildren<Graphic>(FindInActive), alpha);
  FadeAllButUnfaded(graphic.Object().GetAllInChildren<SpriteRenderer>(FindInActive), alpha);
}

void TweenAlpha2::SetAlpha(SpriteRenderer& sprite, float alpha) {
  setAlphaAnimChilren(sprite.Object(), alpha);
}

void TweenAlpha2::SetAlpha(Drawable& renderer, float alpha) {
  if (!renderer.SharedMaterial()) return;
  Material& material = renderer.OwnMaterial();
  material.SetColor(Material::kColor, material.GetColor().WithAlpha(alpha));
}

REGISTER_COMPONENT(TweenAlpha2);
