#pragma once
// What the user sets for review, kept in the user's configuration file
// (~/.config/Qorvani/Qorvani.conf, group Review): how many new cards a day
// (20 at first) and the desired retention (0.9 at first, 0.70 to 0.99).

#include "SchedulerSettings.h"

struct ReviewSettings {
    int newCardsPerDay = 20;
    double desiredRetention = 0.9;
};

constexpr int MaximumNewCardsPerDay = 9999;

ReviewSettings LoadReviewSettings();
void SaveNewCardsPerDay(int count);

SchedulerSettings SchedulerSettingsOf(const ReviewSettings& settings);
