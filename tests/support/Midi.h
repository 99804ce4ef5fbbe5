// Standard MIDI Files and enciphered note files for tests.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Cipher.h"

inline std::string Bytes(std::initializer_list<int> values) { return {values.begin(), values.end()}; }

/// Each track is the bytes of its events. At the default tempo and division a tick is 0.05 s.
inline std::string MidiFile(const std::vector<std::string>& tracks, int division = 10) {
  const int count = int(tracks.size());
  std::string file = "MThd" + Bytes({0, 0, 0, 6, 0, 1, count >> 8, count, division >> 8, division});
  for (const std::string& track : tracks) {
    const int size = int(track.size());
    file += "MTrk" + Bytes({size >> 24, size >> 16, size >> 8, size}) + track;
  }
  return file;
}

/// With the shipped pass phrase and salt.
inline std::string NoteFile(const std::string& midi) {
  const std::string salt = Bytes({0x9e, 0x4c, 0xb7, 0xf2, 0xa1, 0x5d, 0x83, 0x6b});
  const std::string stream = Cipher::DeriveKey(Cipher::Sha256("Wq9!vTzR#4pLx&Kd7@bNe2"), salt, 1000, 48);
  return *Cipher::EncryptAes(midi, stream.substr(0, 32), stream.substr(32));
}
