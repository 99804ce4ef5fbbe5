// Offers one or three songs for a single video, as the player's A/B option says.
#pragma once

#include <array>

#include "framework/GUI.h"
#include "screens/views/SongsForVideo.h"
#include "services/ads/VideoWait.h"

class UISongOffer : public GUIBase {
 public:
  /// By the player's option: 1, 3, or 0 for a player who gets no offer.
  static std::size_t SongsPerOffer();

  static constexpr std::int64_t kNoSong = -1;

  Ref<SceneObject> OneSongOffer, ThreeSongOffer;
  SongCard singleCard;
  std::array<SongCard, 3> threeCards;
  /// The song of the one-song offer, kept until an opening finds another.
  std::int64_t singleSongID = kNoSong;

  /// Closes at once when there are too few songs to offer.
  bool Show(const GUIParams& parameters) override;
  void Hide(const GUIParams& parameters) override;
  void OnBackKeyAndroid() override { Hide({}); }

  void OnClick_Unlock();
  void OnClick_NoThank();
  /// Unlocks what the player's option offers at this moment, which may differ from the option at the opening.
  void OnCompleteVideoAds();
  void onCompleteVideoFailed();

 private:
  bool ChooseSongs();

  /// The songs of the three-song offer, kept until the next three-song opening.
  std::vector<std::int64_t> songIDs;
  VideoWait videoWait_;
};

using UISongOfferHandler = HandlerOf<UISongOffer>;
