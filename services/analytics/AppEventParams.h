#pragma once

#include <vector>

#include "platform/cloud/CloudTypes.h"

namespace Quillmark {

// An event's parameters in the order they were added.
using AppEventParams = std::vector<platform::EventParameter>;

}  // namespace Quillmark
