/*
 * Reads the status members of a backend reply and tells whether a call completed at all. A call
 * can complete and still carry an error in its text, so IsError and IsResultError answer different
 * questions.
 */
#include <charconv>
#include <limits>

#include "engine/util/Saturating.h"
#include "net/NetworkManager.h"

namespace {

// The member read as an integer: a number, or a number written as text; 0 otherwise.
// Numbers past the range stop at its limit.
int64_t IntegerMember(std::string_view reply, const char* name) {
  if (reply.empty()) return 0;
  const std::optional<engine::Json> json = engine::ParseJson(reply);
  if (!json || !json->is_object() || !json->contains(name)) return 0;
  const engine::Json& member = (*json)[name];
  // Tested before is_number_integer, which is also true for unsigned numbers and would let values
  // above the int64 limit wrap.
  if (member.is_number_unsigned()) return engine::SaturatingCast<int64_t>(member.get<uint64_t>());
  if (member.is_number_integer()) return member.get<int64_t>();
  if (member.is_number()) return engine::SaturatingCast<int64_t>(member.get<double>());
  if (member.is_string()) {
    const std::string& text = member.get_ref<const std::string&>();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves value untouched here, so without this case a huge number would read as 0.
    if (error == std::errc::result_out_of_range) {
      return text.starts_with('-') ? std::numeric_limits<int64_t>::min()
                                   : std::numeric_limits<int64_t>::max();
    }
    // Trailing text is ignored: "12abc" gives 12, and "abc" leaves the 0.
    return value;
  }
  return 0;
}

}  // namespace

bool NetworkManager::IsResultError(std::string_view reply) {
  return IntegerMember(reply, "ERROR") != 0;
}

int32_t NetworkManager::GetResultCode(std::string_view reply) {
  // A RESULT of 3000000000 gives 2147483647.
  return engine::SaturatingCast<int32_t>(IntegerMember(reply, "RESULT"));
}

bool NetworkManager::IsError(const platform::TaskResult& result) {
  return result.status != platform::TaskStatus::Completed;
}
