#pragma once

#include <string>

// A particle effect that the background shows with one picture: the picture's name and
// the resource path of the particle template (a scene object with a VNParticleObject).
struct VNBackgroundParticleData {
  std::string IMAGE_NAME;
  std::string PREFAB;
};
