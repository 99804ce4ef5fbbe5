// The engine's one shader, compiled with only the features that a draw needs: a software renderer pays for
// every instruction at every pixel. All colours that leave it are premultiplied.
#pragma once

#include <cstddef>

#include "engine/render/GpuObject.h"

class Program {
 public:
  enum Feature : unsigned { kTexture = 1, kSecondTexture = 2, kFog = 4, kMesh = 8, kCombinations = 16 };
  enum class Input { Position, Uv, Color, Normal };

  /// Says where an input lies in the vertices of the bound buffer.
  static void Feed(Input input, std::size_t stride, std::size_t offset);
  /// Compiles at first use, and throws if the driver refuses.
  void Use(unsigned features);

  // The locations of its uniforms.
  int toClip = -1, fogPlane = -1, fogColor = -1;
  int normalMatrix = -1, light = -1, tint = -1, emission = -1, uvPlacement = -1;

 private:
  void Build(unsigned features);

  GpuObject program_{GpuObject::Kind::Program};
};
