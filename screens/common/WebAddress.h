#pragma once

#include <string_view>

// Addresses taken from server data (the store, notice banners) open only as web pages:
// "http://" or "https://" followed by something, compared without regard to case.
bool IsWebAddress(std::string_view address);
