#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace engine {

// A drawing effect with named float parameters. Widgets share one through
// std::shared_ptr; the parameters stay readable and writable even where the renderer
// cannot show the effect, so logic that drives them works everywhere.
class Material {
 public:
  explicit Material(std::string name = {}) : m_Name(std::move(name)) {}

  const std::string& Name() const { return m_Name; }

  void SetFloat(const std::string& parameter, float value);
  // 0 for a parameter never set.
  float GetFloat(const std::string& parameter) const;
  bool HasFloat(const std::string& parameter) const;
  const std::map<std::string, float>& Floats() const { return m_Floats; }

  // Grows with every change, so drawing can tell a material changed since it last looked.
  uint64_t Version() const { return m_Version; }

 private:
  std::string m_Name;
  std::map<std::string, float> m_Floats;
  uint64_t m_Version = 0;
};

}  // namespace engine
