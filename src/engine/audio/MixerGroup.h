// An output that several sources share.
#pragma once

#include <string>

struct MixerGroup {
  std::string name;
  float volume = 1;
  /// Shifts the pitch and leaves the speed: 1 / rate gives a source that plays faster its own pitch back.
  float pitch = 1;
};
