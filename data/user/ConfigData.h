/*
 * Holds the settings kept on the device, with starting values for a device that has none: no login
 * type, full volume, push and vibration on.
 */
#pragma once

#include <cstdint>

#include "data/user/LoginType.h"
#include "engine/json/Record.h"

// The device-side settings, stored as JSON under the key "ConfigData".
struct ConfigData {
  kLOGIN_TYPE LOGIN_TYPE = kLOGIN_TYPE::None;
  int32_t BUNDLE_VERSION = 0;
  float BGM_VOLUMN = 1.0f;
  float SFX_VOLUMN = 1.0f;
  bool PUSH = true;
  bool VIBRATION = true;
  bool IS_FIRST_CONNECTION = true;
  bool IS_CLEAR_PROLOGUE = false;
  int32_t LOADING_IMAGE_INDEX = 1;
  bool IS_CHECK_PERMISSION = false;
  bool IS_FIRST_LOGIN = true;
  bool IS_CHECK_POLICY = false;
  bool IS_PERSONAL_AD = false;
  bool IS_DO_NOT_SELL = false;
  bool IS_AGE_RESTRICTED_USER = false;
  int32_t AGE = 0;
  // A new setting must be added to this list as well as declared above, since only members named
  // here are mapped to JSON.
  QM_RECORD(ConfigData, LOGIN_TYPE, BUNDLE_VERSION, BGM_VOLUMN, SFX_VOLUMN, PUSH, VIBRATION,
            IS_FIRST_CONNECTION, IS_CLEAR_PROLOGUE, LOADING_IMAGE_INDEX, IS_CHECK_PERMISSION,
            IS_FIRST_LOGIN, IS_CHECK_POLICY, IS_PERSONAL_AD, IS_DO_NOT_SELL, IS_AGE_RESTRICTED_USER,
            AGE)
};
