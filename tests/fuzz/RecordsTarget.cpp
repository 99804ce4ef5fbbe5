// The stored records: any text gives records that can be used, and what they save is read back unchanged.
// The two have no field in common, so one input serves as both.

#include "engine/device/Preferences.h"
#include "engine/scene/Scene.h"
#include "framework/startup/GSystem.h"
#include "fuzz/FuzzTarget.h"
#include "scenes/SystemRig.h"

namespace {

// Stores the input as both records, loads them, uses them as play would, then saves and loads
// again. Records are compared as JSON text, so a difference in any field that is written there
// shows.
class RecordsTarget final : public FuzzTarget {
 public:
  RecordsTarget() { Scene::Current().Build(BuildSystem); }

 private:
  void Feed(std::string_view input) override {
    GSystem& system = *GSystem::instance();
    Preferences::Atomically([&] {
      Preferences::SetString(UserData::saveName, input);
      Preferences::SetString(GSystem::kDinoUserDataKey, input);
      system.LoadUserData();
      Use(*system.userData);
      Use(*system.dinoUserData);

      // Taken after the records are used, so the changes made by Use must survive as well, and
      // before SaveAll, so a change made by saving itself would show too.
      const std::string saved = ToJson(*system.userData) + ToJson(*system.dinoUserData);
      system.SaveAll();
      system.LoadUserData();
      Require(ToJson(*system.userData) + ToJson(*system.dinoUserData) == saved, "what is saved is read back");
      // Leaves nothing stored for the next input to find.
      Preferences::DeleteAll();
    });
  }

  // The song, the blade and the score all come from the profile itself, so odd values in the input
  // reach each step. The session must be stored before it is looked up by its song.
  static void Use(UserData& profile) {
    Require(profile.dailyLoginUnlocked.size() >= UserData::kRewardDays, "every reward day has an entry");
    Require(profile.curDiamond() >= 0, "the diamonds are not negative");
    profile.ModifyDiamondWithAnim(1);
    profile.RecordShopWatchAd(profile.nextBladeID);
    profile.AddSongIDToRecently(profile.curSessionData->songID);
    profile.SetScore(profile.GetTotalStarCount());
    profile.StoreCurrentSessionData();
    Require(profile.FindSessionData(profile.curSessionData->songID), "a stored result is found");
  }

  static void Use(DinoUserData& progress) {
    Require(progress.coin() >= 0, "the coins are not negative");
    progress.AddCoin(1);
    // The coins serve as the score: from 0 coins, AddCoin makes 1, and 1 must be found under the
    // last song played.
    progress.SetSongScore(progress.m_LastSongPlayed, progress.coin());
    Require(progress.GetSongScore(progress.m_LastSongPlayed) == progress.coin(), "a stored score is found");
  }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeRecordsTarget() { return std::make_unique<RecordsTarget>(); }
