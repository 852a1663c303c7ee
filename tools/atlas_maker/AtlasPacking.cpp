/*
 * Places sprite rectangles on one page, retrying at doubled widths while the result is too tall.
 * Areas are stored by input index, so callers can match them to their sprites despite the sorting.
 */
#include "tools/atlas_maker/AtlasPacking.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kGap = 2;

// At width 128, sizes 60x40, 50x30 and 40x20 land at (2, 2), (64, 2) and (2, 44), giving height
// 66.
PackedPage PackAtWidth(const std::vector<std::pair<int, int>>& sizes, int width) {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable, so equal heights keep their input order.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return sizes[a].second > sizes[b].second; });
  PackedPage page{width, 0, std::vector<PackedArea>(sizes.size())};
  int x = kGap, y = kGap, shelf = 0;
  for (size_t i : order) {
    const auto [w, h] = sizes[i];
    if (x + w + kGap > width) {
      x = kGap;
      y += shelf + kGap;
      shelf = 0;
    }
    page.areas[i] = {x, y};
    x += w + kGap;
    shelf = std::max(shelf, h);
  }
  page.height = y + shelf + kGap;
  return page;
}

}  // namespace

PackedPage PackSprites(const std::vector<std::pair<int, int>>& sizes) {
  int widest = 0;
  for (const auto& [w, h] : sizes) widest = std::max(widest, w);
  int width = 128;
  while (width < widest + 2 * kGap) width *= 2;
  PackedPage page = PackAtWidth(sizes, width);
  while (page.height > 2 * width && width < 4096) page = PackAtWidth(sizes, width *= 2);
  return page;
}
