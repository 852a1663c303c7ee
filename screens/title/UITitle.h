#pragma once

#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SLayer.h"

// The title screen, which takes the start-up over once the logo has closed. Its content
// comes with the title screen itself.
class UITitle : public Quillmark::SLayer {
  QM_COMPONENT(UITitle)
};
