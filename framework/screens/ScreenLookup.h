#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quillmark {

class SLayer;
class UIPopUp;

// The screens the registry knows, by class name, for tests and scripted runs: the
// registered layers in enumeration order, then the popups shown, oldest first.
struct OpenScreen {
  std::string typeName;  // full type name ("Quillmark.UIPopUp")
  SLayer* layer = nullptr;
  bool active = false;  // the layer's own object
};
std::vector<OpenScreen> OpenScreens();

// The first open, active screen whose class is `className`, given in full or without its
// namespace; none when there is none.
SLayer* FindActiveScreen(std::string_view className);

// The popup in front: the shown popup, active in the tree, shown last; none without one.
UIPopUp* FrontPopup();

}  // namespace Quillmark
