/*
 * Builds one variant of the shared shader for each Program object and hands out its uniform
 * locations. Use compiles at the first call and afterwards only activates, so the features passed
 * later have no effect and must stay the same. Feed describes vertex data in terms that every
 * variant understands, because the attribute locations are fixed in the source.
 */
#include "engine/render/Program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace {

constexpr const char* kVertexSource = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
uniform mat4 toClip;
uniform vec4 fogPlane;
uniform mat3 normalMatrix;
uniform vec4 light;        // towards it, and the ambient share
uniform vec4 tint;
uniform vec4 emission;     // alpha is 0 for additive blending, else 1
uniform vec4 uvPlacement;  // tiling, and the scroll of the two textures
out vec4 shade;
out vec2 firstUv;
out vec2 secondUv;
out float fogShare;

void main() {
  gl_Position = toClip * position;
#if MESH
  float facing = 0.5 + 0.5 * dot(normalize(normalMatrix * normal + 1e-12), light.xyz);
  float alpha = clamp(color.a * tint.a, 0.0, 1.0);
  shade = vec4(color.rgb * (tint.rgb * mix(facing, 1.0, light.w) + emission.rgb), emission.a) * alpha;
  firstUv = uv * uvPlacement.xy + vec2(uvPlacement.z, 0.0);
  secondUv = uv * uvPlacement.xy + vec2(uvPlacement.w, 0.0);
#else
  shade = color;
  firstUv = uv;
#endif
  fogShare = dot(fogPlane, position);
})";

// The fog's colour is multiplied by the pixel's alpha to stay premultiplied; additive pixels, with
// alpha 0, thus fade to nothing instead of adding fog. SECOND_TEXTURE needs MESH, as only that
// branch sets secondUv.
constexpr const char* kFragmentSource = R"(
precision highp float;
uniform sampler2D firstTexture;
uniform sampler2D secondTexture;
uniform vec3 fogColor;
in vec4 shade;
in vec2 firstUv;
in vec2 secondUv;
in float fogShare;
out vec4 pixel;

void main() {
  pixel = shade;
#if TEXTURE
  pixel *= texture(firstTexture, firstUv);
#endif
#if SECOND_TEXTURE
  pixel *= texture(secondTexture, secondUv);
#endif
#if FOG
  pixel.rgb = mix(pixel.rgb, fogColor * pixel.a, clamp(fogShare, 0.0, 1.0));
#endif
})";

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks it for deletion; it lives on while attached to the program.
  glDeleteShader(shader);
}

}  // namespace

// Applies to the vertex array and array buffer that are bound at the time.
void Program::Feed(Input input, std::size_t stride, std::size_t offset) {
  // Positions have three floats, and OpenGL fills in 1 for the missing w, so translations and the
  // fog plane's offset take effect.
  const int floats = input == Input::Uv ? 2 : input == Input::Color ? 4 : 3;
  glEnableVertexAttribArray(GLuint(input));
  glVertexAttribPointer(GLuint(input), floats, GL_FLOAT, GL_FALSE, GLsizei(stride),
                        reinterpret_cast<const void*>(offset));
}

void Program::Use(unsigned features) {
  if (!program_.Exists()) Build(features);
  glUseProgram(program_.Name());
}

void Program::Build(unsigned features) {
  // The version must be the first line, so this goes in front of the source. A flag appears as its
  // bit, such as `MESH 8`, and any number but 0 passes `#if`.
  const std::string head = fmt::format(
      "#version 300 es\n#define TEXTURE {}\n#define SECOND_TEXTURE {}\n#define FOG {}\n#define MESH {}\n",
      features & kTexture, features & kSecondTexture, features & kFog, features & kMesh);
  const GLuint name = program_.Name();
  Attach(name, GL_VERTEX_SHADER, head + kVertexSource);
  Attach(name, GL_FRAGMENT_SHADER, head + kFragmentSource);
  glLinkProgram(name);

  GLint linked = 0;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  // Compile errors surface here too, since a shader that failed to compile can't be linked.
  if (!linked) {
    std::array<char, 512> reason{};
    glGetProgramInfoLog(name, reason.size(), nullptr, reason.data());
    throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", reason.data()));
  }

  // A uniform that this variant doesn't use gets -1, which OpenGL ignores when it is set.
  toClip = glGetUniformLocation(name, "toClip");
  fogPlane = glGetUniformLocation(name, "fogPlane");
  fogColor = glGetUniformLocation(name, "fogColor");
  normalMatrix = glGetUniformLocation(name, "normalMatrix");
  light = glGetUniformLocation(name, "light");
  tint = glGetUniformLocation(name, "tint");
  emission = glGetUniformLocation(name, "emission");
  uvPlacement = glGetUniformLocation(name, "uvPlacement");
  glUseProgram(name);
  // Samplers start at unit 0, so only the second needs a number. It is kept in the program, which
  // must be in use to receive it.
  glUniform1i(glGetUniformLocation(name, "secondTexture"), 1);
}
