/*
 * Pairs each name with the id of the context that made it, so that an object can outlive its
 * context and be made anew in the next one.
 */
#include "engine/render/GpuObject.h"

#include <GLES3/gl3.h>

#include "engine/render/GraphicsContext.h"

GpuObject::~GpuObject() {
  // After a change of context the same number may name something else, which must not be deleted.
  if (!Exists()) return;
  switch (kind_) {
    case Kind::Texture: glDeleteTextures(1, &name_); break;
    case Kind::Buffer: glDeleteBuffers(1, &name_); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name_); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
    case Kind::Program: glDeleteProgram(name_); break;
  }
}

bool GpuObject::Exists() const { return name_ != 0 && context_ == GraphicsContext::CurrentId(); }

unsigned GpuObject::Name() {
  if (Exists()) return name_;
  // The new object starts without contents, so callers that find `Exists` false must fill it
  // again.
  context_ = GraphicsContext::CurrentId();
  switch (kind_) {
    case Kind::Texture: glGenTextures(1, &name_); break;
    case Kind::Buffer: glGenBuffers(1, &name_); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
    case Kind::Program: name_ = glCreateProgram(); break;
  }
  return name_;
}
