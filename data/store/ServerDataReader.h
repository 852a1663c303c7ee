#pragma once

#include <string_view>

#include "data/user/ServerData.h"
#include "engine/json/Json.h"

// The server data document: the Android platform node with the version entry of this
// client, and the notices of one language.
ServerData ReadServerData(engine::Json root, std::string_view language);
