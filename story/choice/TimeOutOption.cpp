/*
 * Makes one pass with a running candidate and its amount, looking only at an option's first
 * reward. With amounts 50, 20 and no reward, a start at index 0 moves to 1, then to 2. Between
 * equal amounts above zero, the one already held stays.
 */
#include "story/choice/TimeOutOption.h"

#include "engine/util/Random.h"

namespace Quillmark {
namespace {

int32_t FirstRewardAmount(const VNSelectData& option) {
  return option.REWARD.empty() ? 0 : option.REWARD.front().QTY;
}

}  // namespace

size_t ChooseTimeOutOption(const std::vector<VNSelectData>& options) {
  engine::Random& random = engine::Random::Shared();
  size_t candidate =
      static_cast<size_t>(random.Range(int32_t{0}, static_cast<int32_t>(options.size())));
  int32_t amount = FirstRewardAmount(options[candidate]);
  for (size_t i = 0; i < options.size(); ++i) {
    if (i == candidate) continue;
    if (options[i].REWARD.empty()) {
      if (amount != 0 || random.Range(int32_t{0}, int32_t{2}) == 0) {
        candidate = i;
        amount = 0;
      }
    } else if (FirstRewardAmount(options[i]) < amount) {
      candidate = i;
      amount = FirstRewardAmount(options[i]);
    }
  }
  return candidate;
}

}  // namespace Quillmark
