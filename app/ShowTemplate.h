#pragma once

#include <string>

namespace engine {
class Scene;
}

// Fills an empty scene for looking at one template instead of playing: a UI root with
// a camera, and the template instantiated under the root. False (with the template's
// errors logged) when the template cannot be instantiated.
bool BuildTemplateScene(engine::Scene& scene, const std::string& templatePath);
