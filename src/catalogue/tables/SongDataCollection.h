// The song catalogue.
#pragma once

#include "catalogue/tables/SongDataData.h"
#include "framework/config/ConfigBase.h"

// Looks songs up by ID in the loaded table; the name lookup goes through the record lookup and
// turns a missing song into an empty name.
class SongDataCollection : public RUverevave::Config::ConfigBase<SongDataData> {
 public:
  std::shared_ptr<SongDataData> GetSongDataByID(std::int64_t id) const {
    return FindFirst(&SongDataData::ID, id);
  }
  std::shared_ptr<SongDataData> GetSongFirstSongData() const { return (*this)[0]; }

  std::string GetSongNameByID(std::int64_t id) const {
    const auto song = GetSongDataByID(id);
    return song ? song->songName : "";
  }
};
