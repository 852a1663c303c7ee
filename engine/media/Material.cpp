/*
 * Stores parameters by name; a write raises the version even if the value is unchanged, and
 * reading an unset parameter adds no entry.
 */
#include "engine/media/Material.h"

namespace engine {

void Material::SetFloat(const std::string& parameter, float value) {
  m_Floats[parameter] = value;
  ++m_Version;
}

float Material::GetFloat(const std::string& parameter) const {
  auto it = m_Floats.find(parameter);
  return it == m_Floats.end() ? 0.0f : it->second;
}

bool Material::HasFloat(const std::string& parameter) const {
  return m_Floats.count(parameter) != 0;
}

}  // namespace engine
