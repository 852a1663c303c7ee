#pragma once

#include "engine/render/Display.h"

namespace test {

// One off-screen display for the whole test program.
inline engine::Display& SharedDisplay() {
  static engine::Display display({.title = "render tests", .headless = true});
  return display;
}

}  // namespace test
