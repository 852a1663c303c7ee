#pragma once

#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SLayer.h"

// The logo screen the start-up opens; its closing continues the start-up. Its content
// comes with the logo screen itself.
class UILogo : public Quillmark::SLayer {
  QM_COMPONENT(UILogo)
};
