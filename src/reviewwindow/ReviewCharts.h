#pragma once
// The pictures of the statistics page, each a chart made afresh from the
// figures: answers per study day over the past 30 days beside the cards due
// per day over the next 30 (today in the middle, with both), and the cards
// of the store by state.

#include "ReviewStatistics.h"

class QChart;

// The bar sets, for those who read the chart back (a test, a tool).
inline constexpr char ReviewsSetName[] = "复习次数";
inline constexpr char DueSetName[] = "到期卡片";

QChart* MakeActivityChart(const ReviewStatistics& stats);
QChart* MakeStateChart(const ReviewStatistics& stats);
