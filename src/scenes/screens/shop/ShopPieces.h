// What the shop and reward screens are dressed with.
#pragma once

#include "engine/motion/AnimationPlayer.h"
#include "scenes/kit/Kit.h"

class ShopItemController;

inline constexpr Vec2 kShopCellSize{232, 208};

void BuildShopCell(ShopItemController& cell);
/// Rays of light that turn slowly.
Image& Rays(SceneObject& parent, float size, Color color);
/// A few sparkles that come and go all over their parent.
SceneObject& Twinkles(SceneObject& parent, Color color, float size);
/// A green disc with a tick.
Image& Tick(SceneObject& parent, float size);
/// Gives the object a player that drives one of its values by that curve, over and over.
AnimationPlayer& Repeat(SceneObject& object, AnimationClip::Channel channel, Curve curve);
