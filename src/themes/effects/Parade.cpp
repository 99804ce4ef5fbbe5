/*
 * Places each child by its share of the stretch, from 0 at the near end to 1 at the far end, and
 * derives its alpha from the same share.
 */
#include "themes/effects/Parade.h"

#include "engine/core/Time.h"
#include "engine/render/Drawable.h"

// The lists are matched to the children by index, so children must not be removed or reordered
// later.
void Parade::OnCreate() {
  for (const auto& child : Object().Children()) drawables_.push_back(AllUnder<Drawable>(*child));
}

void Parade::OnFrame() {
  travelled_ = glm::fract(travelled_ + speed * pace * Time::Delta() / (farEnd - nearEnd));
  for (std::size_t i = 0; i < drawables_.size(); ++i) {
    // The wrap sends a child that passes the near end back to the far one. With four children and
    // 0.1 travelled, the shares are 0.9, 0.15, 0.4 and 0.65.
    const float share = glm::fract(float(i) / float(drawables_.size()) - travelled_);
    SceneObject& child = Object().Child(i);
    child.SetLocalPosition({Vec2(child.LocalPosition()), Lerp(nearEnd, farEnd, share)});
    const float alpha = glm::smoothstep(0.0f, nearFade, share) * glm::smoothstep(0.0f, farFade, 1 - share);
    for (const auto& drawable : drawables_[i]) drawable->color.a = alpha;
  }
}

REGISTER_COMPONENT(Parade);
