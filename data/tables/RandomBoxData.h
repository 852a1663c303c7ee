#pragma once

#include <cstdint>
#include <vector>

#include "data/tables/RewardData.h"
#include "engine/json/Record.h"

// Table RANDOM_BOX: the prizes of one box item, drawn by weight.
struct RandomBoxData {
  int32_t INDEX = 0;  // item code of the box
  std::vector<RewardData> REWARD;
  QM_RECORD(RandomBoxData, INDEX, REWARD)

  // The sum of the prizes' PROB.
  float TotalWeight() const;
  // The prize that a point r in [0, TotalWeight()] falls on; the last prize when r runs
  // past them (r at the top end); none without prizes.
  const RewardData* PickReward(float r) const;
};
