// One playback of a song from the content service, as the analytics follow it.
#pragma once

#include <string>

#include "engine/core/Ref.h"

class AudioSource;

class Session {
 public:
  Session(std::string qcmId, std::string contentUrl, std::string songName, Ref<AudioSource> source,
          float startTime);

  Ref<AudioSource> Source;
  /// The next listening-time threshold to report.
  int ThresholdIndex = 0;

  // These only report: none changes the session.
  void Start() const;
  void Stop(const std::string& reason) const;
  void Pause(const std::string& reason) const;
  void Resume(const std::string& reason) const;
  /// Takes the position from the source, if that is playing.
  void Refresh();

  const std::string& GUID() const { return guid_; }
  const std::string& QcmId() const { return qcmId_; }
  const std::string& ContentUrl() const { return contentUrl_; }
  const std::string& SongName() const { return songName_; }
  // In milliseconds.
  int PlaybackOffset() const { return startOffset_; }
  int PlaybackPosition() const;

 private:
  std::string guid_, qcmId_, contentUrl_, songName_;
  int startOffset_;
  float playbackPosition_ = 0;
};
