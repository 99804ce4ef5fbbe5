// What the Christmas and Halloween units share: images that have a normal and a seasonal picture.
#pragma once

#include "engine/render/Sprite.h"
#include "themes/stage/StageParts.h"

class Image;

class SeasonalUnit : public Component {
 public:
  Refs<Image> imgArray;
  /// One for each image, as are the seasonal ones. An empty sprite clears its image.
  std::vector<Sprite> sprArrayNormal;

  virtual void Refresh() = 0;

 protected:
  /// Takes the images below as they are for the normal look, and leaves the seasonal one blank.
  void CollectImagesFor(std::vector<Sprite>& seasonal);
  void Dress(const std::vector<Sprite>& sprites);

 private:
  bool hasReportedGap_ = false;
};
