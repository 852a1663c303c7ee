#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "engine/store/KeyValueStore.h"
#include "engine/util/Enum.h"
#include "framework/core/Singleton.h"
#include "framework/core/TypeName.h"
#include "framework/resources/EncryptManager.h"

namespace Quillmark {

// Small values and whole records in the key-value settings store. A record of class C is
// kept under C's simple class name as its JSON text, or that text in Base64.
class PreferenceManager : public SingletonObject<PreferenceManager> {
 public:
  using kTYPE = EncryptManager::kTYPE;

  void SaveString(std::string_view key, std::string_view value);
  std::string LoadString(std::string_view key, std::string_view defaultValue = "") const;
  void SaveInt(std::string_view key, int32_t value);
  int32_t LoadInt(std::string_view key, int32_t defaultValue = 0) const;
  bool HasKey(std::string_view key) const;
  template <engine::NamedEnum Key>
  void SaveString(Key key, std::string_view value) {
    SaveString(engine::EnumName(key), value);
  }
  template <engine::NamedEnum Key>
  std::string LoadString(Key key, std::string_view defaultValue = "") const {
    return LoadString(engine::EnumName(key), defaultValue);
  }
  template <engine::NamedEnum Key>
  void SaveInt(Key key, int32_t value) {
    SaveInt(engine::EnumName(key), value);
  }
  template <engine::NamedEnum Key>
  int32_t LoadInt(Key key, int32_t defaultValue = 0) const {
    return LoadInt(engine::EnumName(key), defaultValue);
  }
  template <engine::NamedEnum Key>
  bool HasKey(Key key) const {
    return HasKey(engine::EnumName(key));
  }

  // JSON text under a key; "{}" when nothing (or nothing readable) is stored.
  void Save(std::string_view key, std::string_view json, kTYPE mode = kTYPE::None);
  std::string Load(std::string_view key, kTYPE mode = kTYPE::None) const;
  template <engine::NamedEnum Key>
  void Save(Key key, std::string_view json, kTYPE mode = kTYPE::None) {
    Save(engine::EnumName(key), json, mode);
  }
  template <engine::NamedEnum Key>
  std::string Load(Key key, kTYPE mode = kTYPE::None) const {
    return Load(engine::EnumName(key), mode);
  }

  template <engine::Record R>
  void Save(const R& record, kTYPE mode = kTYPE::None) {
    Save(KeyOf<R>(), engine::DumpJson(record.ToJson()), mode);
  }
  // The stored record, or a record with its defaults when none (or a corrupt one) is.
  template <engine::Record R>
  R Load(kTYPE mode = kTYPE::None) const {
    std::optional<engine::Json> json = engine::ParseJson(Load(KeyOf<R>(), mode));
    return json && json->is_object() ? R::FromJson(*json) : R{};
  }
  template <engine::Record R>
  bool HasKey() const {
    return HasKey(KeyOf<R>());
  }

  // A class's name without its namespace.
  template <typename R>
  static std::string KeyOf() {
    const std::string full = FullTypeName<R>();
    const size_t point = full.rfind('.');
    return point == std::string::npos ? full : full.substr(point + 1);
  }

 private:
  static engine::KeyValueStore& Store() { return engine::KeyValueStore::Shared(); }
};

}  // namespace Quillmark
