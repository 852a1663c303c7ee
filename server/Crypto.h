#pragma once

#include <string>
#include <string_view>

namespace server {

// Hex text of `bytes` bytes from the system's secure random source.
std::string RandomHex(std::size_t bytes);

std::string Sha256Hex(std::string_view data);
std::string HmacSha256Hex(std::string_view key, std::string_view data);

// Compares in time independent of where the texts differ and of their lengths.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace server
