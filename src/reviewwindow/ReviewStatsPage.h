#pragma once
// The statistics page (ReviewStats): the chart of answers and due cards per
// day (ReviewChart), the cards by state as a ring and in words, and how many
// new cards a day the user takes.

#include "ReviewClock.h"
#include "ReviewStatistics.h"

#include <QSqlDatabase>
#include <QWidget>

class QChartView;
class QLabel;
class QSpinBox;

class ReviewStatsPage : public QWidget {
    Q_OBJECT
public:
    explicit ReviewStatsPage(QWidget* parent = nullptr);

    // Reads the figures from the store as they are now and draws them.
    void refresh(QSqlDatabase db, const ReviewClock& clock);
    void setNewCardsPerDay(int count);

signals:
    void newCardsPerDayChanged(int count);

private:
    void draw(const ReviewStatistics& stats);

    QChartView* activity_ = nullptr;
    QChartView* states_ = nullptr;
    QLabel* stateCounts_ = nullptr;
    QSpinBox* newCardsPerDay_ = nullptr;
};
