// How a screen offers something for a rewarded video: it waits a moment for one, tells the player when none
// comes, and otherwise asks the ad layer to show it. A screen keeps one VideoWait as a member.
#pragma once

#include "engine/scene/Component.h"
#include "services/ads/AdCallbacks.h"

struct VideoOffer {
  enum class NoVideo { Notice, Dialog };

  /// Made with Bind or holding only values, as the video may outlast the screen. Any may be absent.
  Action onWatched, onFailed, onClosed;
  /// Seconds before anything happens.
  float delay = 0;
  /// With the content tool on, the reward is granted without a video.
  bool contentToolGrants = true;
  /// What tells the player that there is no video, or no connection.
  NoVideo noVideo = NoVideo::Notice;
  /// Pauses all sound until the request has ended, in whatever way.
  bool silencesGame = false;
};

class VideoWait {
 public:
  /// Stops the wait that is running. The new one ends when the owner's object is deactivated; a video that it
  /// has already asked for goes on.
  void Start(Component& owner, VideoOffer offer);
  void Stop() const { running_.Stop(); }
  bool IsWaiting() const { return running_.IsRunning(); }

  /// Adds a watched video to the profile's sum and runs the summed-ads report. The caller saves.
  static void CountWatchedVideo();

 private:
  RoutineHandle running_;
};
