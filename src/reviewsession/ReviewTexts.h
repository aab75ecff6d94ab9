#pragma once
// What the review window writes: the counts, the grade buttons, and when the
// next card is due.

#include "CardSchedule.h"
#include "ReviewQueue.h"
#include "StudyDay.h"

#include <QString>

#include <cstdint>

// "新词 3　学习中 1　待复习 5"
QString CountsText(const QueueCounts& counts);

// 重来, 困难, 良好, 简单
QString GradeName(Grade grade);
// The name over the interval it would give: "良好\n3天".
QString GradeButtonText(Grade grade, const std::string& interval);

// When the next card is due, in the study clock's local time: "14:32"
// today (by the calendar), "明天 04:00", else "3月5日 04:00", in another
// year "2026年3月5日 04:00".
QString DueTimeText(std::int64_t due, std::int64_t now, const StudyClock& clock);

// What an empty queue says: nothing in the deck yet, or when the next card
// is due (none at all: every card of the deck waits beyond that).
QString EmptyQueueText(bool deckEmpty, const std::optional<std::int64_t>& nextDue, std::int64_t now,
                       const StudyClock& clock);
