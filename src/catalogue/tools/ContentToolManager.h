// The content tool for the song catalogue.
#pragma once

#include "catalogue/tables/SongDataCollection.h"
#include "catalogue/tools/ContentToolManagerBase.h"

class ContentToolManager : public ContentToolManagerBase<SongDataCollection, SongDataData> {
 public:
  // The two switches; off when the scene has no content tool.
  static bool IsToolEnabled();
  static bool UsesCloudDrive();

  void SetData(const std::string& text) override;
};
