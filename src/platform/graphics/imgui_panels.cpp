/*
 * Runs the developer panels in Dear ImGui and turns what it produces into the engine's draw list.
 * A frame goes through BeginFrame, the areas with their controls, EndFrame and then Draw; the
 * first BeginFrame also creates the context and the font image. ImGui measures from the top left
 * with y down while the canvas has y up, so positions are converted on the way in and again on the
 * way out.
 */
#include "platform/graphics/imgui_panels.h"

#include <imgui.h>

#include <span>

#include "engine/core/strings.h"
#include "engine/render/draw_list.h"

namespace ilyra {
namespace {

// The built-in font is drawn in pixels, 13 high, so it is enlarged by a whole factor.
constexpr float kZoom = 2;
constexpr float kFontSize = 13 * kZoom;
constexpr size_t kFieldCapacity = 1024;
constexpr int kBackspaceKey = 0;

ImVec2 ToGui(Vec2 canvas) { return {canvas.x - kCanvasRect.min.x, kCanvasRect.max.y - canvas.y}; }
Vec2 ToCanvas(float x, float y) { return {x + kCanvasRect.min.x, kCanvasRect.max.y - y}; }

Vertex ToVertex(const ImDrawVert& vertex) {
  const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
  return {ToCanvas(vertex.pos.x, vertex.pos.y), {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}};
}

class PixelSource : public ImageSource {
 public:
  // The base is initialised before the member, so it reads the size before the bitmap is moved
  // from.
  explicit PixelSource(Bitmap bitmap) : ImageSource(ImageKind::Pixels, bitmap.size), bitmap(std::move(bitmap)) {}
  Bitmap Rasterise(float) const override { return bitmap; }

 private:
  Bitmap bitmap;
};

Bitmap BuildFont(ImFontAtlas& atlas) {
  ImFontConfig config;
  config.SizePixels = kFontSize;
  atlas.AddFontDefault(&config);
  unsigned char* coverage = nullptr;
  PixelSize size;
  atlas.GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
  Bitmap bitmap(size);
  // Copies the coverage into all four bytes: 0x80 becomes 0x80808080, white at half opacity with
  // its colours already multiplied.
  for (uint32_t& pixel : bitmap.pixels) pixel = *coverage++ * 0x01010101u;
  return bitmap;
}

}  // namespace

ImGuiPanels::~ImGuiPanels() {
  // Without a first frame there is no context to destroy.
  if (context) ImGui::DestroyContext(context);
}

void ImGuiPanels::BeginArea(std::string_view name, const Rect& canvasRect) {
  // The canvas's top left corner is its least x and greatest y.
  ImGui::SetNextWindowPos(ToGui({canvasRect.min.x, canvasRect.max.y}));
  ImGui::SetNextWindowSize({canvasRect.size().x, canvasRect.size().y});
  ImGui::Begin(std::string(name).append("##area").c_str(), nullptr,
               ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
  ++openAreas;
  // Numbering starts again in each area, so a control keeps its id from frame to frame as long as
  // those before it stay the same. The window's own id keeps equal numbers in different areas
  // apart.
  controlCount = 0;
}

void ImGuiPanels::EndArea() {
  // ImGui does not allow an End without its Begin, so a surplus call is ignored.
  if (openAreas == 0) return;
  --openAreas;
  ImGui::End();
}

void ImGuiPanels::SetBackground(Color color) {
  // Changes the style itself, so it takes effect on areas begun afterwards and lasts until the
  // next call.
  ImGui::GetStyle().Colors[ImGuiCol_WindowBg] = {color.r, color.g, color.b, color.a};
}

// A ratio of 1 lines the current place up with the bottom of the area.
void ImGuiPanels::ScrollToHere() { ImGui::SetScrollHereY(1); }

void ImGuiPanels::Space(float height) { ImGui::Dummy({0, height}); }

void ImGuiPanels::LeadingLabel(std::string_view text, float width) {
  const float end = ImGui::GetCursorPosX() + width;
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::SameLine();
  // Starts the next control at a fixed column, or after the text if that is longer: from 16 with a
  // width of 200 it starts at 216, unless the label runs past that.
  ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), end));
}

void ImGuiPanels::Label(std::string_view text, Color color) {
  ImGui::PushStyleColor(ImGuiCol_Text, {color.r, color.g, color.b, color.a});
  // Passed through "%s" so that a percent sign in the text is shown and not read as a format.
  ImGui::TextWrapped("%s", std::string(text).c_str());
  ImGui::PopStyleColor();
}

bool ImGuiPanels::Button(std::string_view text, bool enabled) {
  ImGui::PushID(++controlCount);
  ImGui::BeginDisabled(!enabled);
  const bool isClicked = ImGui::Button(std::string(text).c_str());
  ImGui::EndDisabled();
  ImGui::PopID();
  return isClicked;
}

void ImGuiPanels::TextField(std::string_view label, std::string& text, bool isPassword) {
  std::string buffer = text;
  // The added zeros give room to type and end the string for ImGui. Reading it back through
  // c_str() drops those that are left over.
  buffer.resize(text.size() + kFieldCapacity);
  ImGui::PushID(++controlCount);
  const ImGuiInputTextFlags flags = isPassword ? ImGuiInputTextFlags_Password : ImGuiInputTextFlags_None;
  if (ImGui::InputText(std::string(label).c_str(), buffer.data(), buffer.size(), flags)) text = buffer.c_str();
  ImGui::PopID();
}

void ImGuiPanels::BeginFrame(float seconds, Vec2 pointer, bool isPointerDown, std::string_view typed) {
  if (!context) Start();
  ImGui::SetCurrentContext(context);
  ImGuiIO& io = ImGui::GetIO();
  // ImGui needs time to advance between frames, so a step of zero becomes a millisecond.
  io.DeltaTime = std::max(seconds, 0.001f);
  io.MousePos = ToGui(pointer);
  io.MouseDown[0] = isPointerDown;
  // The key counts as held just for a frame whose typed text has a '\b', which is then taken out
  // so that it is not entered as a character.
  io.KeysDown[kBackspaceKey] = typed.find('\b') != std::string_view::npos;
  io.AddInputCharactersUTF8(ReplaceAll(typed, "\b", "").c_str());
  ImGui::NewFrame();
}

void ImGuiPanels::EndFrame() {
  // An exception in a component may have left its area open.
  while (openAreas > 0) EndArea();
  ImGui::Render();
}

void ImGuiPanels::Draw(DrawList& list) {
  // Null until a first frame has been rendered.
  const ImDrawData* data = context ? ImGui::GetDrawData() : nullptr;
  if (!data) return;
  for (const ImDrawList* commands : std::span(data->CmdLists, data->CmdListsCount)) {
    for (const ImDrawCmd& command : commands->CmdBuffer) {
      const ImVec4& clip = command.ClipRect;
      // The clip holds left, top, right and bottom with y down, so the canvas's lower corner comes
      // from x and w, and its upper one from z and y.
      list.SetClip({ToCanvas(clip.x, clip.w), ToCanvas(clip.z, clip.y)});
      const ImDrawIdx* indices = commands->IdxBuffer.Data + command.IdxOffset;
      const auto corner = [&](unsigned i) { return ToVertex(commands->VtxBuffer[indices[i]]); };
      for (unsigned i = 0; i < command.ElemCount; i += 3) {
        // ImGui gives triangles while the list takes four corners, so the last is repeated and the
        // second half has no area.
        list.Add({{corner(i), corner(i + 1), corner(i + 2), corner(i + 2)}, {fontImage}});
      }
    }
  }
  // Keeps the last panel's clip from cutting off what is drawn next.
  list.SetClip(kCanvasRect);
}

void ImGuiPanels::Start() {
  context = ImGui::CreateContext();
  ImGui::SetCurrentContext(context);
  ImGuiIO& io = ImGui::GetIO();
  // Keeps ImGui from saving window positions to a file.
  io.IniFilename = nullptr;
  io.DisplaySize = {kCanvasSize.x, kCanvasSize.y};
  io.KeyMap[ImGuiKey_Backspace] = kBackspaceKey;
  ImGui::GetStyle().ScaleAllSizes(kZoom);
  // The font must be built before the first NewFrame, which needs a finished atlas.
  fontImage = images.Add(std::make_shared<PixelSource>(BuildFont(*io.Fonts)));
}

}  // namespace ilyra
