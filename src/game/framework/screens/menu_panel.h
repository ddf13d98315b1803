#pragma once

#include "engine/scene/object.h"

namespace ilyra {

// A panel that opens and closes in place inside the menu bar, under the screens. It counts as open while its object is
// active, which it stays during its closing clip, so that a second tap then closes it again. A panel whose root has an
// animator with a "close" clip plays it on `Close`, and that clip ends by calling `OnAnimClose`; any other is simply
// hidden.
class MenuPanel : public Component {
  ILYRA_COMPONENT(MenuPanel, Component);

 public:
  static constexpr std::string_view kCloseState = "close";

  // Shows the panel; whatever it sets up on being shown runs in its `OnEnable`.
  virtual void Open() { object().SetActive(true); }
  // Does nothing while the panel is hidden.
  virtual void Close();
  void OnAnimClose() { object().SetActive(false); }
  bool IsOpen() const { return object().IsActive(); }
};

}  // namespace ilyra
