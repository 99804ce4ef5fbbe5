/*
 * Turns views, clips, batches and meshes into OpenGL ES calls. SetTarget has to come first,
 * because SetView and SetClip convert their rectangles for the current target, and it also drops
 * the previous clip. DrawBatch and DrawMesh both go through Prepare, which picks the shader
 * variant and sets the transform, fog, blending and depth writing from the view last set. Colours
 * are premultiplied throughout, so one blend function serves every kind of blending.
 */
#include "engine/render/Pipeline.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace {

// Keeps the division in Prepare finite when the fog starts and ends at the same distance.
constexpr float kThinnestFog = 0.001f;

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// The transpose of the inverse but for a factor, and defined for flattened objects too.
glm::mat3 NormalMatrix(const Mat4& matrix) {
  const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
  // The cross products carry the determinant's sign, so a mirrored object would get its normals
  // inside out. With x = (-1, 0, 0) and the other axes unchanged, they give (1, 0, 0), (0, -1, 0),
  // (0, 0, -1), and the factor -1 puts them right.
  const float handedness = glm::dot(glm::cross(x, y), z) < 0 ? -1 : 1;
  return glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * handedness;
}

// False without a texture, so that the caller leaves out the shader feature. Unit 0 is made active
// again because later binds count on it.
bool BindRepeating(const Sprite& sprite, int unit) {
  const auto& texture = sprite.TextureAt(1);
  if (!texture) return false;
  glActiveTexture(GL_TEXTURE0 + unit);
  texture->Bind(true);
  glActiveTexture(GL_TEXTURE0);
  return true;
}

}  // namespace

void Pipeline::SetTarget(const RenderTarget& target, bool withDepth) {
  target_ = target;
  if (target.texture) {
    target.texture->BindAsTarget(withDepth);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glDisable(GL_DITHER);
  glDepthFunc(GL_LEQUAL);
  // For premultiplied colours. A pixel with alpha 0 leaves the background whole and is simply
  // added to it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  SetClip(std::nullopt);
}

// Textures are drawn upside down, which puts their top row first like that of every other picture.
glm::ivec4 Pipeline::ToContext(const Rect& pixels) const {
  // Rounds the edges and not the size, so that neighbours still meet: 0 to 10.4 and 10.4 to 20.8
  // become 0 to 10 and 10 to 21. A reversed rectangle gets size 0, since OpenGL refuses negative
  // ones.
  const glm::ivec2 min = glm::round(pixels.min);
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(pixels.max)) - min, 0);
  if (!target_.texture) return {min + target_.corner, size};
  // In a texture 100 high, a rectangle from y 10 to 30 starts at 100 - 10 - 20 = 70.
  return {min.x, target_.texture->Size().y - min.y - size.y, size};
}

void Pipeline::SetView(const View& view) {
  view_ = view;
  const Mat4 flip = glm::scale(Mat4(1), Vec3(1, target_.texture ? -1 : 1, 1));
  worldToClip_ = flip * view.projection * view.worldToView;
  const glm::ivec4 box = ToContext(view.viewport);
  glViewport(box.x, box.y, box.z, box.w);
  Switch(GL_DEPTH_TEST, view.depthTested);
}

void Pipeline::SetClip(const std::optional<Rect>& clip) {
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const glm::ivec4 box = ToContext(*clip);
  glScissor(box.x, box.y, box.z, box.w);
}

void Pipeline::Clear(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Pipeline::ClearDepth() {
  // Clearing obeys the depth mask, which a blended draw leaves off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

Program& Pipeline::Prepare(unsigned features, const Mat4& matrix, bool blended, bool fogged) {
  const Fog& fog = view_.fog;
  if (fogged && fog.enabled) features |= Program::kFog;
  // The features are also the index, so each variant has its own program and is always used with
  // the same features.
  Program& program = programs_[features];
  program.Use(features);
  glUniformMatrix4fv(program.toClip, 1, GL_FALSE, glm::value_ptr(worldToClip_ * matrix));
  if (features & Program::kFog) {
    // The third row of the matrix, whose dot product with a position is its distance along the
    // view. Scaled below, it gives the fog's share: from 10 to 30, a point at 20 gets 0.5.
    const Vec4 distance = glm::transpose(view_.worldToView * matrix)[2];
    const Vec4 plane = (distance - Vec4(0, 0, 0, fog.start)) / std::max(fog.end - fog.start, kThinnestFog);
    glUniform4fv(program.fogPlane, 1, glm::value_ptr(plane));
    glUniform3f(program.fogColor, fog.color.r, fog.color.g, fog.color.b);
  }
  Switch(GL_BLEND, blended);
  // Only opaque meshes write depth; batches and blended meshes are at most tested against it.
  glDepthMask(!blended && (features & Program::kMesh));
  return program;
}

void Pipeline::DrawBatch(std::span<const PaintVertex> vertices, std::span<const std::uint32_t> indices,
                         Texture* texture, bool blended, bool fogged) {
  if (texture) texture->Bind();
  Prepare(texture ? unsigned(Program::kTexture) : 0, Mat4(1), blended, fogged);

  const bool isNew = !batchLayout_.Exists();
  // The vertex array remembers the attributes and the index buffer, so those are set up once. It
  // doesn't remember the array buffer, which is bound each time for the upload.
  glBindVertexArray(batchLayout_.Name());
  glBindBuffer(GL_ARRAY_BUFFER, batchVertices_.Name());
  if (isNew) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batchIndices_.Name());
    Program::Feed(Program::Input::Position, sizeof(PaintVertex), offsetof(PaintVertex, position));
    Program::Feed(Program::Input::Uv, sizeof(PaintVertex), offsetof(PaintVertex, uv));
    Program::Feed(Program::Input::Color, sizeof(PaintVertex), offsetof(PaintVertex, color));
  }
  // Fresh storage for each batch, so the driver needn't wait for earlier draws that still read the
  // old.
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
}

void Pipeline::DrawMesh(Mesh& mesh, std::size_t part, const Material& material, const Mat4& matrix,
                        Color color) {
  const Shading& shading = material.shading;
  Color tint = material.Tint() * color;
  // An opaque mesh ignores the tint's alpha, so it can't be skipped as invisible below.
  if (shading.blend == Blend::Opaque) tint.a = 1;
  if (tint.a <= 0) return;

  unsigned features = Program::kMesh;
  if (BindRepeating(material.texture, 0)) features |= Program::kTexture;
  if (BindRepeating(material.secondaryTexture, 1)) features |= Program::kSecondTexture;
  const Program& program = Prepare(features, matrix, shading.blend != Blend::Opaque, shading.fog);

  const Color emission = material.Emission() * color;
  // An ambient share of 1 cancels the shading, which is how unlit materials get full brightness.
  const Vec4 light{glm::normalize(view_.lighting.towardsLight), shading.lit ? view_.lighting.ambient : 1};
  glUniform4f(program.tint, tint.r, tint.g, tint.b, tint.a);
  glUniform4f(program.emission, emission.r, emission.g, emission.b, shading.blend == Blend::Additive ? 0 : 1);
  glUniform4fv(program.light, 1, glm::value_ptr(light));
  glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(NormalMatrix(matrix)));
  glUniform4f(program.uvPlacement, material.tiling.x, material.tiling.y,
              material.ScrollOffset(Material::kScrollSpeed),
              material.ScrollOffset(Material::kSecondaryScrollSpeed));
  mesh.Submit(part);
}

void Pipeline::Finish() { glFinish(); }

Picture Pipeline::ReadPixels() {
  const glm::ivec2 size = target_.texture->Size();
  Picture picture{size, std::vector<std::uint8_t>(std::size_t(size.x) * size.y * 4)};
  // Reads from the bottom row up, which is the picture's top, since textures are drawn upside
  // down.
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  // A screen shows no transparency.
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
  return picture;
}
