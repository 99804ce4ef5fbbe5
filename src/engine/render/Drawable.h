// The base of everything that cameras see. It is drawn while it is enabled on an active object.
// Opaque meshes come first; the rest follows by sorting order, then from far to near, then oldest first.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class Painter;

class Drawable : public Component {
 public:
  enum class Pass { Opaque, Blended };

  /// The first material, which others may use too; may be none.
  std::shared_ptr<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials[0]; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  /// Replaces the first material by a copy that is this drawable's alone, unless it already is one.
  Material& OwnMaterial();

  virtual Bounds LocalBounds() const { return {}; }
  Bounds WorldBounds() const;
  /// In its own space, a box that all its painting stays within, if it knows one: a camera that sees
  /// nothing of that box does not draw it.
  virtual std::optional<Bounds> PaintedBounds() const { return std::nullopt; }

  virtual bool DrawsIn(Pass pass) const { return pass == Pass::Blended; }
  virtual void Draw(Painter& painter, Pass pass) = 0;

  /// A further piece that it paints in another sorting order, such as a plate behind it: it is drawn as a
  /// drawable made just after this one would be, without the memory and the steps of one. It stands at the
  /// object's place, and `painted`, in the object's space, holds all that it paints.
  struct Piece {
    int sortingOrder = 0;
    Bounds painted;
  };
  virtual std::span<const Piece> Pieces() const { return {}; }
  virtual void DrawPiece(Painter& /*painter*/, Pass /*pass*/, std::size_t /*piece*/) {}

  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Multiplies whatever the material gives.
  Color color = colors::kWhite;
  /// Only a mesh uses more than one.
  std::vector<std::shared_ptr<Material>> materials;
  int sortingOrder = 0;
  /// From 0 to 31; see Camera::layerMask.
  int layer = 0;

 private:
  friend class Renderer;

  Ref<Material> ownMaterial_;
  std::uint64_t serial_ = 0;
  std::size_t slot_ = 0;
};
