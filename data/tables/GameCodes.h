#pragma once

#include <cstdint>

#include "engine/util/Enum.h"

// Fixed item codes of the design tables.
QM_ENUM_VALUES(kITEM, int32_t, (None, 0), (Dia, 100), (Coin, 101), (AdRemove, 102),
               (BasicCostume, 700))

// Stat and life-stat indices; they double as the text codes of their names.
QM_ENUM_VALUES(kSTAT_TYPE, int32_t, (Strength, 200), (Moral, 201), (Cook, 202), (Endurance, 203),
               (Madness, 204), (Politics, 205), (Weapon, 206), (Medical, 207), (Faith, 208))
QM_ENUM_VALUES(kLIFE_STAT_TYPE, int32_t, (Health, 209), (Food, 210), (Water, 211), (Cold, 212))

// Schedule group codes, 300 up in this order; the member count bounds the grade ladder.
QM_ENUM_VALUES(kSCHEDULE_ACTIVE_TYPE, int32_t, (FarmSupport, 300), (FoodSupport, 301),
               (ChurchActivity, 302), (CityRebuild, 303), (HuntSupport, 304),
               (HospitalSupport, 305), (SurvivalMethod, 306), (WeaponUseMethod, 307),
               (CookMethod, 308), (MedicalMethod, 309), (PoliticalScience, 310), (CitySearch, 311),
               (ZombieAreaSearch, 312), (WaterSearch, 313), (ShopSearch, 314), (Rest, 315))
