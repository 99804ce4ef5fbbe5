// A skin, a blade or the stand as a list of simple shapes, read from art/figure/<name>.json.
// x points to the figure's own left, y up, and the figure faces -z.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

struct ModelShape {
  enum class Kind { Ball, Drum, Tube, Plate };

  void Fields(JsonFields& f);

  Kind kind = Kind::Ball;
  /// What it hangs from; empty for the model's root.
  std::string bone;
  /// "#RRGGBB", or a name in the model's palette.
  std::string color;
  /// Scaled, turned, then moved. The size of a ball or a drum is its three radii.
  Vec3 at{0}, size{1}, turn{0};
  /// Comes in a pair, left and right.
  bool mirrored = false;
  /// Takes no shade.
  bool glows = false;

  /// A ball ends at this height, from -1 (whole) to 1.
  float cut = -1;
  /// 2 is round; more makes a ball a box with round edges.
  float squareness = 2;
  /// A drum's top radius, as a share of its bottom one.
  float taper = 1;
  /// A tube's course as (x, y, z, radius). A plate's outline as (x, y), where the first point lies opposite
  /// the last, and so on; its ridge runs between them, `size.z` high.
  std::vector<std::vector<float>> points;
};

struct FigureModel {
  /// With the shapes of the models that it includes.
  static FigureModel Load(const std::string& name);

  void Fields(JsonFields& f);
  Color ColorOf(const ModelShape& shape) const;

  std::vector<std::string> includes;
  std::map<std::string, std::string> palette;
  std::vector<ModelShape> shapes;
  /// Of a blade: the colour of its halo and its trail.
  Color glow = colors::kWhite;
};
