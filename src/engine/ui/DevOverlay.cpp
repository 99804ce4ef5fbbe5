/*
 * Runs one ImGui frame in each Step that has listeners, and paints it when the renderer raises its
 * overlay event. Step feeds the input, raises onPanels between NewFrame and Render, and leaves the
 * draw lists for Draw to turn into triangles. Both sides share pixelsPerUnit_: input is divided by
 * it and drawing multiplied by it. Without listeners isShown_ is false, which keeps Draw from
 * painting an old frame.
 */
#include "engine/ui/DevOverlay.h"

#include <glm/gtc/matrix_transform.hpp>
#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/FontFiles.h"

namespace {

constexpr float kFontSize = 17;
// ImGui expects time to advance between frames, so a delta of zero is raised to this.
constexpr float kShortestFrame = 1e-4f;
constexpr std::pair<Key, ImGuiKey> kKeys[] = {
    {Key::Back, ImGuiKey_Escape}, {Key::Backspace, ImGuiKey_Backspace}, {Key::Enter, ImGuiKey_Enter}};

void StyleForFingers(ImGuiStyle& style) {
  style.FramePadding = {8, 7};
  style.ScrollbarSize = style.GrabMinSize = 20;
  style.WindowRounding = style.FrameRounding = 6;
}

PaintVertex ToPaintVertex(const ImDrawVert& vertex) {
  const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
  return {{vertex.pos.x, vertex.pos.y, 0}, {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}};
}

}  // namespace

DevOverlay::DevOverlay() { Renderer::Current().onDeveloperOverlay.Connect(*this, &DevOverlay::Draw); }

DevOverlay::~DevOverlay() {
  if (context_) ImGui::DestroyContext(context_);
}

void DevOverlay::Step() {
  hasPointer_ = hasKeyboard_ = false;
  isShown_ = onPanels.HasListeners();
  if (!isShown_) return;

  const Vec2 screen = glm::max(Device::Current().ScreenSize(), Vec2(1));
  // A screen of 1080 by 1920 gives 1080 / 400 = 2.7 pixels to a unit. It must be known before
  // CreateContext, which bakes the font for it.
  pixelsPerUnit_ = std::min(screen.x, screen.y) / kUnitsAcross;
  if (!context_) CreateContext();

  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {screen.x / pixelsPerUnit_, screen.y / pixelsPerUnit_};
  io.DeltaTime = std::max(Time::RealDelta(), kShortestFrame);
  FeedInput();

  ImGui::NewFrame();
  // NewFrame works these out from the input just fed, so they are read after it, and before the
  // listeners run.
  hasPointer_ = io.WantCaptureMouse;
  hasKeyboard_ = io.WantTextInput;
  onPanels.Raise();
  ImGui::ErrorCheckEndFrameRecover(nullptr);  // closes the windows of a listener that threw
  ImGui::Render();
}

void DevOverlay::CreateContext() {
  context_ = ImGui::CreateContext();
  StyleForFingers(ImGui::GetStyle());
  ImGuiIO& io = ImGui::GetIO();
  // Keeps ImGui from saving window places to a file.
  io.IniFilename = nullptr;
  // Maps each ImGui key to its own value, so that FeedInput can use the same value as an index
  // into KeysDown.
  for (const auto& [key, name] : kKeys) io.KeyMap[name] = name;

  if (const Font* font = FontFiles::Shared().Family("Noto Sans", false)) {
    // Glyphs are baked at their size in pixels and scaled back to units: at 2.7 they are 45.9 high
    // and shown at 1 / 2.7, which stays sharp. Without the font, ImGui falls back on its built-in
    // one.
    const float sharpness = std::max(pixelsPerUnit_, 1.0f);
    io.Fonts->AddFontFromFileTTF(font->File().c_str(), kFontSize * sharpness);
    io.FontGlobalScale = 1 / sharpness;
  }
  unsigned char* pixels = nullptr;
  glm::ivec2 size(0);
  io.Fonts->GetTexDataAsAlpha8(&pixels, &size.x, &size.y);
  font_ = std::make_shared<Texture>(size, Texture::Format::Coverage, std::span(pixels, size.x * size.y));
}

void DevOverlay::FeedInput() const {
  const Input& input = Input::Current();
  const Touch* touch = input.Touches().empty() ? nullptr : &input.Touches().front();
  ImGuiIO& io = ImGui::GetIO();

  // A finger that is lifted hovers over nothing, and a cancelled one clicks nothing.
  const bool isPointing = touch ? touch->phase != TouchPhase::Canceled : input.Wheel() != 0;
  const Vec2 point = (touch ? touch->position : input.PointerPosition()) / pixelsPerUnit_;
  // ImGui counts y from the top, hence the flip. The lowest float is its sign for no pointer.
  io.MousePos = isPointing ? ImVec2(point.x, io.DisplaySize.y - point.y) : ImVec2(-FLT_MAX, -FLT_MAX);
  io.MouseDown[ImGuiMouseButton_Left] = touch && !touch->IsOver();
  io.MouseWheel = input.Wheel();

  for (const auto& [key, name] : kKeys) io.KeysDown[name] = input.WasPressed(key);
  io.AddInputCharactersUTF8(input.TypedText().c_str());
}

void DevOverlay::Draw(Painter& painter) const {
  const ImDrawData* frame = isShown_ ? ImGui::GetDrawData() : nullptr;
  if (!frame) return;
  // Moves the origin to the top edge and turns y downwards, as ImGui's vertices expect.
  const Mat4 toScreen = glm::scale(glm::translate(Mat4(1), {0, frame->DisplaySize.y * pixelsPerUnit_, 0}),
                                   {pixelsPerUnit_, -pixelsPerUnit_, 1});
  const auto onScreen = [&](float x, float y) { return Vec2(toScreen * Vec4(x, y, 0, 1)); };

  std::vector<PaintVertex> vertices;
  std::vector<std::uint32_t> indices;
  for (const ImDrawList* list : std::span(frame->CmdLists, frame->CmdListsCount)) {
    for (const ImDrawCmd& command : list->CmdBuffer) {
      vertices.clear();
      indices.clear();
      // Copies a vertex for every index, so that each command passes just the vertices it uses and
      // its indices simply count up from 0.
      for (const ImDrawIdx index : std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
        indices.push_back(std::uint32_t(vertices.size()));
        vertices.push_back(ToPaintVertex(list->VtxBuffer[index]));
      }
      const ImVec4& clip = command.ClipRect;
      // The clip holds left, top, right and bottom in x, y, z and w. After the flip the bottom, w,
      // is the lower y.
      painter.PushClip({onScreen(clip.x, clip.w), onScreen(clip.z, clip.y)});
      painter.DrawTriangles(font_, vertices, indices, toScreen);
      painter.PopClip();
    }
  }
}
