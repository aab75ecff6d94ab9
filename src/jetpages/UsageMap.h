#pragma once
// Usage maps: the rows that tell which pages a table, an index or a memo
// column owns, and the global map of page 1 that tells which pages are free.

#include "JetBytes.h"
#include "PageFile.h"

#include <cstdint>
#include <vector>

namespace jet {

inline constexpr std::size_t kInlineMapBitmapBytes = 64;   // 512 pages
inline constexpr std::size_t kPagesPerMapPage = (kPageSize - 4) * 8;   // 32736
inline constexpr std::size_t kMapPageSlots = 17;

// A map of the given pages (ascending): inline (type 0) when they fit one
// 512-page window, else a reference map (type 1) whose bitmap pages are
// appended to the file.
Bytes BuildUsageMap(const std::vector<std::uint32_t>& pages, PageFile& file);

// The global map, for a file whose every page is in use: a bit set means a
// free page, so only the bits past the end of the file are set. Appends the
// bitmap pages it needs when the file is too big for an inline map.
Bytes BuildGlobalUsageMap(PageFile& file);

// An inline map that lists no page.
Bytes EmptyUsageMap();

}   // namespace jet
