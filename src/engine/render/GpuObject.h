// Owns the name of an object in the graphics context. It reads as empty once that context is gone.
#pragma once

class GpuObject {
 public:
  enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

  explicit GpuObject(Kind kind) : kind_(kind) {}
  GpuObject(const GpuObject&) = delete;
  GpuObject& operator=(const GpuObject&) = delete;
  ~GpuObject();

  bool Exists() const;
  /// Makes the object if it does not exist. Needs a context.
  unsigned Name();

 private:
  Kind kind_;
  unsigned name_ = 0;
  unsigned context_ = 0;
};
