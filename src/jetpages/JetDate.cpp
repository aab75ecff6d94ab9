#include "JetDate.h"

#include <chrono>

namespace jet {

double JetDateFromCivil(int year, unsigned month, unsigned day)
{
    using namespace std::chrono;
    constexpr sys_days kJetEpoch = year_month_day{std::chrono::year{1899}, December, std::chrono::day{30}};
    const sys_days date = year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    return static_cast<double>((date - kJetEpoch).count());
}

}   // namespace jet
