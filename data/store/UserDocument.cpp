/*
 * Builds or updates the user document by taking the list sections out first, so the record step
 * sees only the rest, then merging them into the result.
 */
#include "data/store/UserDocument.h"

#include <utility>

#include "data/store/SectionMerge.h"

UserData ReadUserDocument(engine::Json root, MergeNotices& notices) {
  engine::Json sections = TakeUserSections(root);
  UserData user = UserData::FromJson(root);
  MergeUserSections(sections, user, notices);
  return user;
}

void ApplyChangeReply(UserData& user, engine::Json root, MergeNotices& notices) {
  engine::Json sections = TakeUserSections(root);
  user.Overlay(root);
  MergeUserSections(sections, user, notices);
}
