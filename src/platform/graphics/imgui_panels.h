#pragma once

#include "engine/host/debug_gui.h"
#include "platform/graphics/image_store.h"

struct ImGuiContext;

namespace ilyra {

// The developer panels, through Dear ImGui, which is not started before the first frame that shows one.
class ImGuiPanels : public DebugGui {
 public:
  explicit ImGuiPanels(ImageStore& images) : images(images) {}
  ~ImGuiPanels() override;
  ImGuiPanels(const ImGuiPanels&) = delete;
  ImGuiPanels& operator=(const ImGuiPanels&) = delete;

  void BeginArea(std::string_view name, const Rect& canvasRect) override;
  void EndArea() override;
  void SetBackground(Color color) override;
  void ScrollToHere() override;
  void Space(float height) override;
  void LeadingLabel(std::string_view text, float width) override;
  void Label(std::string_view text, Color color) override;
  bool Button(std::string_view text, bool enabled) override;
  void TextField(std::string_view label, std::string& text, bool isPassword) override;

  // A '\b' in `typed` is the backspace key.
  void BeginFrame(float seconds, Vec2 pointer, bool isPointerDown, std::string_view typed) override;
  void EndFrame() override;
  void Draw(DrawList& list) override;

 private:
  void Start();

  ImageStore& images;
  ImGuiContext* context = nullptr;
  ImageId fontImage = ImageId::Solid;
  // Tells apart controls that have the same text.
  int controlCount = 0;
  int openAreas = 0;
};

}  // namespace ilyra
