// The tables of genres and of artists, which are both numbered names.
#pragma once

#include "framework/config/ConfigBase.h"

struct NumberedName {
  void Columns(TableRow& row) { row(ID, Name); }

  int ID = 0;
  std::string Name;
};

using GenresData = NumberedName;
using ArtistData = NumberedName;

class GenresCollection : public RUverevave::Config::ConfigBase<GenresData> {};
class ArtistCollection : public RUverevave::Config::ConfigBase<ArtistData> {};
