/*
 * Moves a used item to the front of Open Recent, dropping its earlier entry and any beyond
 * kMostRecentItems.
 */
#include "documents/recent_items.h"

#include <algorithm>
#include <utility>

namespace vornix {

void rememberRecent(std::vector<RecentItem>& items, RecentItem item) {
  std::erase(items, item);
  items.insert(items.begin(), std::move(item));
  if (items.size() > kMostRecentItems) {
    items.resize(kMostRecentItems);
  }
}

}  // namespace vornix
