// When the next card is due, as an empty queue says it, in the study
// clock's local time.
#include "ReviewTexts.h"

#include <gtest/gtest.h>

namespace {

constexpr int China = 8 * 3600;
constexpr std::int64_t Evening = 1709632800;   // 2024-03-05 18:00 in China
constexpr std::int64_t Hour = 3600;
constexpr std::int64_t Day = 86400;

TEST(ReviewTexts, DueTimeSaysTheDayOnlyWhenItIsNotToday)
{
    const StudyClock clock(China);
    struct Case {
        std::int64_t due;
        const char* text;
    };
    const Case cases[] = {
        {Evening + 600, "18:10"},
        {Evening - Day, "18:00"},                       // overdue
        {Evening + 5 * Hour + 59 * 60, "23:59"},
        {Evening + 6 * Hour, "明天 00:00"},                // past midnight, though the same study day
        {Evening + 10 * Hour, "明天 04:00"},
        {Evening + 16 * Day + 10 * Hour, "3月22日 04:00"},
        {Evening + 301 * Day + 10 * Hour, "2025年1月1日 04:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DueTimeText(c.due, Evening, clock), QString::fromUtf8(c.text)) << c.due;
}

TEST(ReviewTexts, DueTimeFollowsTheClocksOffset)
{
    EXPECT_EQ(DueTimeText(Evening + 600, Evening, StudyClock(0)), QStringLiteral("10:10"));
    // Travel: the time is the one of the place the card falls due in.
    const StudyClock travel([](std::int64_t utc) { return utc < Evening + Hour ? China : 0; });
    EXPECT_EQ(DueTimeText(Evening + 2 * Hour, Evening, travel), QStringLiteral("12:00"));
}

TEST(ReviewTexts, EmptyQueueSaysWhatIsMissing)
{
    const StudyClock clock(China);
    EXPECT_EQ(EmptyQueueText(true, std::nullopt, Evening, clock),
              QStringLiteral("这里还没有卡片：在主窗口按 Ctrl+D 收藏词条，或在上面选一个分类。"));
    EXPECT_EQ(EmptyQueueText(false, Evening + 10 * Hour, Evening, clock),
              QStringLiteral("今天的卡片复习完了。下一张卡片 明天 04:00 到期。"));
}

}   // namespace
