/*
 * Exercises fades, render textures, camera placement, pointer rays and slow motion on a small
 * scene with a canvas and one orthographic main camera. The expected positions follow from that
 * camera's view and the canvas size, and the expected tween values follow from how much unscaled
 * time Wait lets pass. The fixture sets up the tagged camera and a MyUtils object before each
 * test, since the static helpers depend on them.
 */
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Trigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/utils/FitUIRenderTexture.h"
#include "framework/utils/TweenAlpha2.h"
#include "framework/utils/myutils/MyUtils.h"
#include "support/WidgetTest.h"

namespace {

class SceneUtilities : public WidgetTest {
 protected:
  SceneUtilities() {
    // The tag makes this the main camera that the MyUtils helpers measure against.
    camera.Object().tag = Camera::kMainTag;
    camera.Object().SetPosition({0, 0, -10});
    // The slow motion and scale routines need a MyUtils in the scene to run on.
    NewObject().Add<MyUtils>();
  }

  static Image& AddImage(SceneObject& parent, std::string name = "Image") {
    return AddRect(parent, std::move(name)).Object().Add<Image>();
  }

  /// Sees 5.625 by 10 units.
  Camera& camera = NewObject().Add<Camera>();
};

TEST_F(SceneUtilities, AFadeTakesAlongWhatIsBelowAndTurnsRoundWhereItStands) {
  Image& top = AddImage(root);
  const Image &hidden = AddImage(top.Object()), &spared = AddImage(top.Object(), "LeFade");
  const auto& sprite = top.Object().AddChild("Sprite").Add<SpriteRenderer>();
  hidden.Object().SetActive(false);
  auto& fade = top.Object().Add<TweenAlpha2>();
  fade.to = 0;
  fade.PlayForward();
  Wait(0.5);
  // The fade lasts one second, so half of it leaves alpha 0.5. The inactive child and the sprite
  // follow it, while the child named "LeFade" keeps its full alpha.
  for (const float alpha : {fade.value(), hidden.color.a, sprite.color.a}) EXPECT_NEAR(alpha, 0.5, 0.02);
  EXPECT_EQ(spared.color.a, 1);
  fade.PlayReverse();
  Wait(0.25);
  // The reverse starts from the 0.5 already reached rather than from 0, so a quarter of a second
  // later the value is 0.75.
  EXPECT_NEAR(fade.value(), 0.75, 0.04);
  // This finishes the reverse and brings the hidden image back to 1, which the last check relies
  // on.
  Wait(0.3);

  TweenAlpha2::Begin(top.Object(), 0, 0.25f);
  EXPECT_EQ(top.color.a, 0.25f);
  EXPECT_EQ(hidden.color.a, 1) << "the plain fade leaves the children alone";
}

TEST_F(SceneUtilities, TheRenderTextureFitsTheScreenAndIsReleasedWhenHidden) {
  Device::Current().screenSize = {1080, 2340};
  auto& fit = NewObject().Add<FitUIRenderTexture>();
  fit.imageToDisplay = AddImage(root);
  fit.renderCamera = camera;
  Frames();
  // A weak pointer watches the texture without keeping it alive, so it expires as soon as the
  // component lets go.
  const std::weak_ptr<RenderTexture> first = camera.targetTexture;
  fit.Object().SetActive(false);
  EXPECT_TRUE(first.expired());
  fit.Object().SetActive(true);
  EXPECT_EQ(camera.targetTexture->Size(), glm::ivec2(1080, 995));
  EXPECT_EQ(fit.imageToDisplay->sprite.TextureAt(1), camera.targetTexture);
}

TEST_F(SceneUtilities, PlacesAndSizesFollowTheMainCamera) {
  // The view reaches 2.8125 to each side and 5 up and down, so this point is just inside. A height
  // of 5.5 lies at 1.05 of the view, which is outside unless the margin of 0.1 widens the limit to
  // 1.1.
  EXPECT_TRUE(MyUtils::CheckInScreen({2.8, -4.9, 0}, {}, 0, false));
  EXPECT_FALSE(MyUtils::CheckInScreen({0, 5.5, 0}, {}, 0, false));
  EXPECT_TRUE(MyUtils::CheckInScreen({0, 5.5, 0}, {}, 0.1f, false));
  EXPECT_FALSE(MyUtils::CheckInScreen({0, 0, 60}, Vec3(0), 0.5f, true));

  auto& sprite = NewObject().Add<SpriteRenderer>(Sprite::White());
  MyUtils::ResizeSpriteToScreen(sprite.Object(), camera, 1, 2);
  // The 5.625 by 10 view is divided by the arguments 1 and 2, so the sprite fills the width and
  // half the height.
  EXPECT_THAT(sprite.Object().LocalScale(), IsAt(5.625, 5));
  EXPECT_EQ(MyUtils::getAnchor(sprite.sprite.WithPivot({0, 0.5f})), Vec3(sprite.sprite.Size().x / 2, 0, 1));
}

TEST_F(SceneUtilities, AWorldPointIsPlacedInPixelsFromTheMiddleOfTheCanvas) {
  Frames();
  const UiRect& canvas = *root.Get<UiRect>();
  EXPECT_THAT(MyUtils::WorldToScreen({0, 0, 0}, canvas), IsAt(0, 0));
  // One unit is 96 canvas pixels, so 1 and -2 become 96 and -192; the depth of 3 changes nothing.
  EXPECT_THAT(MyUtils::WorldToScreen({1, -2, 3}, canvas), IsAt(96, -192));
  camera.Object().SetPosition({2.8125, 5, -10});
  // The camera has moved by half its view, which puts the origin in the canvas's lower left
  // corner.
  EXPECT_THAT(MyUtils::WorldToScreen({0, 0, 0}, canvas), IsAt(-270, -480));
}

TEST_F(SceneUtilities, ThePointersRayFindsTheNearestTriggerUnderIt) {
  Trigger &far = NewObject().Add<Trigger>(), &near = NewObject().Add<Trigger>();
  far.Object().SetPosition({0, 0, 5});
  Down(kMiddle);
  EXPECT_EQ(MyUtils::GetRayCastHit().value().trigger.Get(), &near);
  // A disabled trigger no longer stops the ray, so the one behind it is found.
  near.SetEnabled(false);
  EXPECT_EQ(MyUtils::GetRayCastHit().value().trigger.Get(), &far);
  EXPECT_EQ(MyUtils::GetRayCastHit2D().value().trigger.Get(), &far);
  MoveBy({100, 0});
  EXPECT_FALSE(MyUtils::GetRayCastHit());
  EXPECT_FALSE(MyUtils::GetRayCastHit2D());
}

TEST_F(SceneUtilities, DarkeningAndCleaningSpareInactiveChildren) {
  Image& top = AddImage(root);
  // These are Refs because a Ref turns false once its component is destroyed, which the checks
  // after cleanChild use.
  const Ref<Image> shown = AddImage(top.Object()), hidden = AddImage(top.Object());
  hidden->Object().SetActive(false);
  shown->color.a = 0.5f;
  MyUtils::MakeImageColorDark(top);
  Wait(0.8);
  EXPECT_FLOAT_EQ(shown->color.r, 0.6f);
  EXPECT_EQ(shown->color.a, 0.5f);
  EXPECT_EQ(hidden->color.r, 1);

  MyUtils::cleanChild(top.Object());
  Frames();
  EXPECT_FALSE(shown);
  EXPECT_TRUE(hidden);
}

TEST_F(SceneUtilities, SlowMotionEndsByItselfAndHoldsUpNeitherScalingNorCounting) {
  SceneObject &pulsing = NewObject(), &doomed = NewObject();
  auto& label = AddRect(root, "Count").Object().Add<Label>();
  // Holds the scale at 0.25 for one second and then eases back to 1 over another. After 1.5 s it
  // is halfway, (0.25 + 1) / 2 = 0.625.
  MyUtils::SmoothSlowMotion(0, 0.25f, 1, 1);
  MyUtils::TweenScale(pulsing, 0.5f, 1, 3, true);
  MyUtils::TweenScale(doomed, 0.5f, 1, 3, true);
  label.StartRoutine(MyUtils::TweenValueForTextUI(label, 0, 12345, 0.5f));
  // Its tween is still running, and losing the target must not disturb the other routines.
  doomed.Destroy();
  Wait(0.75);
  EXPECT_EQ(Time::Scale(), 0.25f);
  // Going from 1 to 3 in 0.5 s and then back, the tween is at 2 after 0.75 s. On scaled time only
  // 0.1875 s would have passed.
  EXPECT_NEAR(pulsing.LocalScale().x, 2, 0.15);
  EXPECT_EQ(label.Text(), "12.345");
  Wait(0.75);
  EXPECT_NEAR(Time::Scale(), 0.625, 0.04);
  Wait(0.6);
  EXPECT_EQ(Time::Scale(), 1);

  MyUtils::SlowMotion(0.5f, 1);
  Wait(0.9);
  EXPECT_EQ(Time::Scale(), 0.5f);
  Wait(0.2);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
