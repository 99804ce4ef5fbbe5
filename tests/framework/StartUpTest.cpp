/*
 * Checks what a launch, a pause and a quit do to the two saved records, and how start-up deals
 * with damaged records, broken settings and duplicate managers. Restart quits and leaves an empty
 * scene, whereas Relaunch goes on to build the system again, so a test that tampers with stored
 * text does it between the two. The results are read from the preferences, the live records and
 * the log.
 */
#include "engine/device/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/startup/GameInitialManager.h"
#include "framework/startup/MenuScene.h"
#include "framework/utils/Development.h"
#include "framework/utils/myutils/MyUtils.h"
#include "gameplay/play/GamePlayConstant.h"
#include "support/game/SystemTest.h"

using testing::HasSubstr;

namespace {

using StartUp = SystemTest;

TEST_F(StartUp, BothRecordsAreSavedOnPauseAndOnQuitAndLaunchesAreCounted) {
  Profile().SetCurDiamond(7);
  Progress().AddCoin(30);
  engine->SetPaused(true);
  EXPECT_THAT(Preferences::GetString("StorageData"), HasSubstr(R"("_curDiamond":7)"));
  EXPECT_THAT(Preferences::GetString("Harrowfen"), HasSubstr(R"("m_coin":30)"));

  engine->SetPaused(false);
  // Changed after the pause had saved, so the 8 and 31 seen after the relaunch can only come from
  // the save on quitting.
  Profile().SetCurDiamond(8);
  Progress().AddCoin(1);
  Relaunch();
  EXPECT_EQ(Profile().curDiamond(), 8);
  EXPECT_EQ(Progress().coin(), 31);
  EXPECT_EQ(Profile().sessionCount, 2);
}

TEST_F(StartUp, AnUnreadableRecordIsKeptAsideAndReportedOnce) {
  // Quitting saves the records, so it must happen before the broken text is stored or it would
  // overwrite that text.
  Restart();
  Preferences::SetString("Harrowfen", R"({"m_coin": 5)");
  Relaunch();
  EXPECT_EQ(Progress().coin(), 0);
  // The second launch shows that the copy kept aside survives and that the same damage is not
  // reported again.
  Relaunch();
  EXPECT_EQ(Preferences::GetString("Harrowfen.unreadable"), R"({"m_coin": 5)");
  EXPECT_EQ(log.Count("cannot be read"), 1);
}

TEST_F(StartUp, EachUnreadableRecordIsKeptUnderAKeyOfItsOwn) {
  // Quits, which saves the profile, breaks the stored text as a damaged write would, and launches on it.
  const auto breakProfile = [&](int diamonds) {
    Profile().SetCurDiamond(diamonds);
    Restart();
    std::string text = Preferences::GetString("StorageData");
    text[text.find('{')] = 'X';
    Preferences::SetString("StorageData", text);
    Scene::Current().Build(BuildSystem);
    // Compared with a newly made UserData, so the check holds whatever the starting number of
    // diamonds is.
    EXPECT_EQ(Profile().curDiamond(), UserData().curDiamond()) << "play goes on with a new profile";
    return text;
  };
  // Different amounts make the two broken texts differ, which shows whether the second took the
  // place of the first.
  const std::string first = breakProfile(567);
  const std::string second = breakProfile(568);
  Relaunch();
  EXPECT_EQ(Preferences::GetString("StorageData.unreadable"), first);
  EXPECT_EQ(Preferences::GetString("StorageData.unreadable2"), second);
  EXPECT_EQ(log.Count("cannot be read"), 2);
}

TEST_F(StartUp, ASecondHolderInAnotherSceneNeitherReplacesNorOverwritesTheRecords) {
  Progress().AddCoin(12);
  GamePlayConstant::Instance()->free_Revive_Use = 3;
  // The loaded scene brings a second GSystem, as a scene with its own copy of the manager would.
  Scene::Current().RegisterScene("MainGame", [](Scene& scene) { scene.AddObject("Copy").Add<GSystem>(); });
  Scene::Current().LoadNow("MainGame");
  EXPECT_EQ(Progress().coin(), 12);
  EXPECT_EQ(GamePlayConstant::Instance()->free_Revive_Use, 3);

  // Another holder is present when the game quits, and its own state must not be saved over the 12
  // coins.
  NewObject().Add<GSystem>();
  Relaunch();
  EXPECT_EQ(Progress().coin(), 12);
  EXPECT_EQ(Profile().sessionCount, 2);
}

TEST_F(StartUp, ServicesStartAfterTheReadyFlagAndObeyTheLogSwitch) {
  WriteAsset("BuildGame/BuildSetting.json", R"({"enable_log_analytics": false})");
  Relaunch();
  Frames();
  EXPECT_TRUE(GameInitialManager::Instance()->isInitial);
  // The log switch is still on at this point although the settings turn it off; it takes effect
  // when the services start, a little after the ready flag.
  EXPECT_TRUE(Development::isActiveLog);
  Wait(0.2);
  Development::Log("not to be seen", LogType::Error);
  EXPECT_FALSE(log.Has("not to be seen"));
  EXPECT_FALSE(log.Has("GameInitialManager:InitialService"));
}

TEST_F(StartUp, BrokenSettingsStartNoServiceButDoNotHoldUpTheGameOrLeakAKey) {
  // The text breaks off inside the key's value, so it cannot be parsed, and the error that is
  // logged must not quote it.
  WriteAsset("BuildGame/BuildSetting.json", R"({"attribution_dev_key": "hush-hush)");
  Relaunch();
  Wait(0.2);
  EXPECT_TRUE(GameInitialManager::Instance()->isInitial);
  EXPECT_EQ(log.Count("Qnd GameInitialManager Exception:"), 1);
  EXPECT_EQ(log.Count("Qnd Cannot Initial any Service"), 1);
  EXPECT_FALSE(log.Has("GameInitialManager:InitialService"));
  EXPECT_FALSE(log.Has("hush-hush"));
}

TEST_F(StartUp, TheMenuLetsGoOfThePicturesThatNothingUsesWhenItStarts) {
  WriteAsset("art/passing.svg", R"(<svg width="8" height="8"><rect width="8" height="8"/></svg>)");
  Frames();
  // The temporary Sprite is gone after this statement, so the weak pointer tells whether anything
  // else still holds the texture.
  const std::weak_ptr<Texture> texture = Sprite::Load("art/passing").TextureAt(1);
  Frames();
  EXPECT_FALSE(texture.expired()) << "only a start unloads";
  NewObject().Add<MenuScene>();
  Frames();
  EXPECT_TRUE(texture.expired());
}

TEST_F(StartUp, TheUtilityRoutinesHaveOneInstanceForTheWholeRun) {
  Frames();
  const MyUtils* first = MyUtils::Instance.Get();
  ASSERT_NE(first, nullptr);
  Scene::Current().RegisterScene("MainGame", [](Scene& scene) { scene.AddObject("Copy").Add<MyUtils>(); });
  Scene::Current().LoadNow("MainGame");
  Frames();
  // The copy brought by the new scene gives way, and the first instance outlives the load.
  EXPECT_EQ(MyUtils::Instance, first);
  EXPECT_EQ(Scene::Current().FindAll<MyUtils>().size(), 1u);

  SceneObject& target = NewObject();
  MyUtils::TweenScale(target, 0.5f, 1, 2, false);
  Wait(0.6);
  EXPECT_EQ(target.LocalScale().x, 2);

  Restart();
  // After Restart the scene has no MyUtils, so the call logs an error instead of changing the time
  // scale.
  MyUtils::SlowMotion(0.5f, 1);
  EXPECT_EQ(log.Count("no MyUtils in the scene"), 1) << "without one, a routine cannot run";
}

}  // namespace
