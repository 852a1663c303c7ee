#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Fills "{0}", "{1}" ... of a text from the tables with the arguments in order, by literal
// replacement: nothing else in the text is read as a format, and a replaced argument is
// never searched again.
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args);
