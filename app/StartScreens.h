#pragma once

#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SLayer.h"

// The start screens the start-up opens by their template paths: the logo screen, whose
// closing continues the start-up, and the title screen, which takes it over. Their
// content comes with the start screens themselves.
class UILogo : public Quillmark::SLayer {
  QM_COMPONENT(UILogo)
};

class UITitle : public Quillmark::SLayer {
  QM_COMPONENT(UITitle)
};
