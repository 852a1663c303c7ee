#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/util/Enum.h"
#include "framework/core/Singleton.h"

namespace Quillmark {

// Base64 of stored texts. An encoding, not a cipher: nothing secret is stored through it.
class EncryptManager : public SingletonObject<EncryptManager> {
 public:
  // How a preference value is stored; MD5 is a name only.
  QM_CLASS_ENUM_VALUES(kTYPE, int32_t, (None, 0), (Base64, 1), (MD5, 2))

  // Standard Base64 (with padding) of the text's bytes.
  std::string EncryptBase64(std::string_view text) const;
  // The text of the decoded bytes; none when the text is not Base64.
  std::optional<std::string> DecryptBase64(std::string_view text) const;

  static std::string EncodeBase64(std::span<const uint8_t> bytes);
};

}  // namespace Quillmark
