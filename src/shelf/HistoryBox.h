#pragma once
// The 历史 box (Ctrl+H): the terms shown, newest first, under the headings
// of their days (今天, 昨天, dates). 清除历史 asks first.

#include "History.h"
#include "HistoryDays.h"
#include "ShelfBox.h"
#include "TitleFilter.h"

#include <vector>

class TitleReadings;

class HistoryBox : public ShelfBox {
    Q_OBJECT
public:
    HistoryBox(History& history, TitleReadings& readings, QWidget* parent);

protected:
    void load() override;
    std::vector<ShelfRow> rowsFor(const QString& filter) const override;
    QString textOf(const ShelfRow& row) const override;
    int numberOf(qsizetype entry) const override;
    qsizetype entryTotal() const override { return visits_.size(); }
    QString emptyNote() const override;

private:
    void clearAfterAsking();

    History& history_;
    TitleReadings& readings_;
    QList<Visit> visits_;
    QList<HistoryDay> days_;
    std::vector<qsizetype> dayOf_;   // for each visit
    TitleFilter titleFilter_;
};
