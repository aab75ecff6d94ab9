#pragma once
// The time the review window goes by: the instant now (UTC seconds) and the
// study clock that turns it into study days. The system's, or a test's.

#include "StudyDay.h"

#include <cstdint>
#include <functional>

struct ReviewClock {
    std::function<std::int64_t()> now;
    StudyClock study;
};

ReviewClock SystemReviewClock();
