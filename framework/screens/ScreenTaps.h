#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
namespace ui {
class UIButton;
}

namespace Quillmark {

class SLayer;

// Whether a tap on an object's collider centre would reach it through the real input path,
// and where to tap. Shared by the test kit and scripted runs of the game.
struct TapCheck {
  bool tappable = false;
  engine::Vec2 screenPoint;        // design pixels, origin bottom-left
  std::string refusal;             // why not, when not tappable
  bool behindBusyOverlay = false;  // refused only for the busy overlay, which goes by itself
};
// Refused when the object is hidden, off the screen, covered, behind the busy overlay, or
// a button that is disabled.
TapCheck CheckTap(engine::GameObject& object);

// The buttons in the screen's object tree, in tree order, with a tap handler calling
// `method` on the screen's object or on an object inside it (one of its slots).
std::vector<ui::UIButton*> ButtonsCalling(SLayer& screen, std::string_view method);

}  // namespace Quillmark
