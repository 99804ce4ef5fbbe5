/*
 * Reads a model from its settings file, joins to it the shapes of the models that it includes, and
 * resolves the colours of shapes.
 */
#include "scenes/figure/FigureModel.h"

#include "engine/core/EnumName.h"

namespace {

FigureModel Read(const std::string& name) {
  return LoadSettings<FigureModel>("art/figure/" + name + ".json");
}

}  // namespace

void ModelShape::Fields(JsonFields& f) {
  std::string kindName(EnumName(kind));
  f("kind", kindName);
  // A name that matches no kind gives a ball.
  kind = EnumFromName<Kind>(kindName).value_or(Kind::Ball);
  f("bone", bone);
  f("color", color);
  f("at", at);
  f("size", size);
  f("turn", turn);
  f("mirrored", mirrored);
  f("glows", glows);
  f("cut", cut);
  f("squareness", squareness);
  f("taper", taper);
  f("points", points);
}

void FigureModel::Fields(JsonFields& f) {
  f("includes", includes);
  f("palette", palette);
  f("shapes", shapes);
  f("glow", glow);
}

FigureModel FigureModel::Load(const std::string& name) {
  FigureModel model = Read(name);
  // This goes one level deep and takes only the shapes. An included model's own includes, palette
  // and glow are dropped, so its colour names are looked up in the palette of the model that
  // includes it.
  for (const std::string& included : model.includes) {
    std::ranges::move(Read(included).shapes, std::back_inserter(model.shapes));
  }
  return model;
}

Color FigureModel::ColorOf(const ModelShape& shape) const {
  const auto named = palette.find(shape.color);
  // A name that the palette lacks is itself parsed as a colour, and white stands in if that fails.
  return Color::Parse(named == palette.end() ? shape.color : named->second).value_or(colors::kWhite);
}
