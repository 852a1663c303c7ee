#pragma once

#include <string>
#include <string_view>

// A picture path pattern with "{0}" standing for the current language's name
// ("Textures/Logo/{0}/Game_Logo" -> "Textures/Logo/English/Game_Logo").
std::string LanguagePath(std::string_view pattern);
// The same with "{1}" replaced too.
std::string LanguagePath(std::string_view pattern, std::string_view second);
