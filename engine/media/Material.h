#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/DrawEffect.h"

namespace engine {

// A drawing effect with named float parameters. Widgets share one through
// std::shared_ptr; the parameters stay readable and writable whatever the effect, so
// logic that drives them works on a plain material too.
class Material {
 public:
  explicit Material(std::string name = {}, DrawEffectKind effect = DrawEffectKind::None)
      : m_Name(std::move(name)), m_Effect(effect) {}

  const std::string& Name() const { return m_Name; }
  DrawEffectKind Effect() const { return m_Effect; }
  // The effect as the renderer draws it now: its kind with the parameter it reads.
  DrawEffect Drawing() const { return {m_Effect, GetFloat(EffectParameter(m_Effect))}; }

  void SetFloat(const std::string& parameter, float value);
  // 0 for a parameter never set.
  float GetFloat(const std::string& parameter) const;
  bool HasFloat(const std::string& parameter) const;
  const std::map<std::string, float>& Floats() const { return m_Floats; }

  // Grows with every change, so drawing can tell a material changed since it last looked.
  uint64_t Version() const { return m_Version; }

 private:
  std::string m_Name;
  DrawEffectKind m_Effect;
  std::map<std::string, float> m_Floats;
  uint64_t m_Version = 0;
};

}  // namespace engine
