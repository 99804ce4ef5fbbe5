// One row of a ranking: rank, picture, name, flag and score.
#pragma once

#include <array>
#include <deque>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "profile/social/CloudRecords.h"

class Image;
class Label;

struct FBAvatarUrl {
  std::string socialID, url;
  Sprite sprite;
};

class FriendItemController : public Component {
 public:
  static constexpr std::size_t kMostCachedAvatars = 50;

  Ref<Label> friendNameText, rankText, scoreText;
  Ref<Image> avatar, avatarLoading, flag, background, background2, backGroundSelf;
  /// Draws the flags for which there is no picture.
  Ref<Label> flagGlyph;
  /// The badges of ranks 1, 2 and 3, and that of every other rank.
  std::array<Ref<Image>, 4> rankImage;
  Sprite originalAva;

  /// Shared by all rows, oldest first.
  static std::deque<FBAvatarUrl>& queueCachedSocialAvatar();
  static Sprite GetAvatarInCached(std::string_view socialID);
  static bool IsPlayer(const ParseVumo::RankProfile& row);

  void SetData(const ParseVumo::RankProfile& row, int rowIndex);

 private:
  void FetchCountryFlag(const std::string& countryCode);
  void SetBackGroundImg(int rowIndex, bool isPlayer);
  Routine fetchProfilePic();
  void OnAvatarDownloaded(const FBAvatarUrl& downloaded);

  std::string _socialID;
  RoutineHandle avatarRoutine_;
};
