#include "engine/render/DamageTracker.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Past this share of the screen, one whole redraw is cheaper than clipping everything.
constexpr float kWholeScreenShare = 0.6f;
// How far ahead a differing command is looked for before it counts as changed.
constexpr size_t kLookAhead = 256;

// Whole pixels around the area, one more on each side for anti-aliased edges.
ScreenRect Grown(const ScreenRect& r) {
  const float left = std::floor(r.x) - 1, top = std::floor(r.y) - 1;
  return {left, top, std::ceil(r.x + r.width) + 1 - left, std::ceil(r.y + r.height) + 1 - top};
}

}  // namespace

ScreenRect DamageTracker::ChangedArea() const {
  // A two-pointer diff: equal commands pair up; where they differ, a short look-ahead finds
  // where the lists meet again, so commands inserted or removed (particles being born and
  // dying) damage only their own areas and not every command after them.
  ScreenRect damage;
  size_t i = 0, j = 0;
  auto found = [](const std::vector<Entry>& list, size_t from, uint64_t digest) {
    const size_t end = std::min(list.size(), from + kLookAhead);
    for (size_t k = from; k < end; ++k) {
      if (list[k].digest == digest) return k;
    }
    return list.size();
  };
  while (i < m_Last.size() && j < m_Next.size()) {
    if (m_Last[i].digest == m_Next[j].digest) {
      ++i, ++j;
    } else if (const size_t k = found(m_Last, i + 1, m_Next[j].digest); k < m_Last.size()) {
      for (; i < k; ++i) damage = damage.Union(m_Last[i].bounds);  // removed
    } else if (const size_t k = found(m_Next, j + 1, m_Last[i].digest); k < m_Next.size()) {
      for (; j < k; ++j) damage = damage.Union(m_Next[j].bounds);  // inserted
    } else {
      damage = damage.Union(m_Last[i++].bounds).Union(m_Next[j++].bounds);  // changed
    }
  }
  for (; i < m_Last.size(); ++i) damage = damage.Union(m_Last[i].bounds);
  for (; j < m_Next.size(); ++j) damage = damage.Union(m_Next[j].bounds);
  return damage;
}

std::optional<ScreenRect> DamageTracker::Update(const DrawList& list, const ScreenRect& screen) {
  m_Next.clear();
  for (const DrawCommand& c : list.Commands())
    m_Next.push_back({list.CommandDigest(c), list.CommandBounds(c)});
  ScreenRect damage = ChangedArea();
  const bool first = !m_Drawn;
  m_Drawn = true;
  std::swap(m_Last, m_Next);
  if (first) return screen;
  if (damage.Empty()) return std::nullopt;
  damage = Grown(damage).Intersect(screen);
  if (damage.Empty()) return std::nullopt;
  if (damage.width * damage.height > kWholeScreenShare * screen.width * screen.height)
    return screen;
  return damage;
}

}  // namespace engine
