#pragma once

#include "data/store/MergeNotice.h"
#include "data/user/UserData.h"
#include "engine/json/Json.h"

// A new user document from the root of a get_user_data reply: scalar members and records
// first, then the sections merged into the empty lists.
UserData ReadUserDocument(engine::Json root, MergeNotices& notices);

// A set_user_data reply applied to the live document: members present overlay their fields,
// then the sections merge; members the reply does not carry keep their values.
void ApplyChangeReply(UserData& user, engine::Json root, MergeNotices& notices);
