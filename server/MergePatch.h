#pragma once

#include "server/Json.h"

namespace server {

// JSON merge patch: null deletes at any depth, objects merge member by member, arrays and
// scalars replace. Existing members keep their place; new members go to the end.
void ApplyMergePatch(Json& target, const Json& patch);

}  // namespace server
