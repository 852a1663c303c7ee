/*
 * Tests whether an address begins with a web scheme and has something after it.
 */
#include "screens/common/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace {

bool StartsWithFolded(std::string_view text, std::string_view prefix) {
  return text.size() > prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // Only the text is folded, so prefixes must be lower case.
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  return StartsWithFolded(address, "http://") || StartsWithFolded(address, "https://");
}
