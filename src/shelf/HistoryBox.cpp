/*
 * Lists the visits of the history under day headings and can clear them all. load() takes one
 * snapshot of the visits and derives the days, the day of each visit and the filter's entries from
 * it; the four are parallel and must be rebuilt together. rowsFor() then turns the filter's
 * matches into rows, which textOf() and numberOf() resolve against the same snapshot.
 */
#include "HistoryBox.h"

#include "ApplicationTitle.h"
#include "TitleReadings.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

bool AskToClear(QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(ApplicationTitle),
                    QStringLiteral("清除全部历史记录吗？收藏和笔记不受影响。"), QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    // Enter pressed at once therefore leaves the history as it is.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

}   // namespace

HistoryBox::HistoryBox(History& history, TitleReadings& readings, QWidget* parent)
    : ShelfBox(QStringLiteral("HistoryBox"), QStringLiteral("HistoryFilter"), QStringLiteral("HistoryList"), parent),
      history_(history),
      readings_(readings)
{
    connect(addButton(QStringLiteral("清除历史"), QStringLiteral("HistoryClear")), &QPushButton::clicked, this,
            &HistoryBox::clearAfterAsking);
}

void HistoryBox::load()
{
    visits_ = history_.list();
    days_ = HistoryDays(visits_, QDate::currentDate());
    // Each day covers a run of visits: runs of 3 and 2 starting at 0 and 3 give 0, 0, 0, 1, 1.
    dayOf_.assign(static_cast<std::size_t>(visits_.size()), 0);
    for (qsizetype day = 0; day < days_.size(); ++day)
        std::fill_n(dayOf_.begin() + days_[day].first, days_[day].count, day);
    QList<FilterEntry> entries;
    entries.reserve(visits_.size());
    for (const Visit& visit : visits_)
        entries.append({visit.term.title, readings_.of(visit.term)});
    // Entries stand in the order of visits_, because the positions that matches() returns are used
    // as indexes into visits_ and dayOf_.
    titleFilter_.setEntries(entries);
}

std::vector<ShelfRow> HistoryBox::rowsFor(const QString& filter) const
{
    std::vector<ShelfRow> rows;
    const QList<qsizetype> found = titleFilter_.matches(filter);
    rows.reserve(static_cast<std::size_t>(found.size()) + static_cast<std::size_t>(days_.size()));
    // No day has index -1, so the first match always gets a heading. Days without a match get
    // none: with the runs above, matches 1 and 4 give heading 0, visit 1, heading 1, visit 4.
    qsizetype lastDay = -1;
    for (const qsizetype entry : found) {
        const qsizetype day = dayOf_[static_cast<std::size_t>(entry)];
        if (day != lastDay)
            rows.push_back({day, true});
        lastDay = day;
        rows.push_back({entry, false});
    }
    return rows;
}

QString HistoryBox::textOf(const ShelfRow& row) const
{
    // The index counts days in a heading row and visits in the others.
    if (row.heading)
        return days_.value(row.index).label;
    const Visit visit = visits_.value(row.index);
    return visit.shown.toLocalTime().toString(QStringLiteral("HH:mm")) + QStringLiteral("  ") + visit.term.title;
}

int HistoryBox::numberOf(qsizetype entry) const
{
    return visits_.value(entry).term.number;
}

QString HistoryBox::emptyNote() const
{
    return QStringLiteral("还没有看过的词条");
}

void HistoryBox::clearAfterAsking()
{
    if (visits_.isEmpty() || !AskToClear(this))
        return;
    history_.clear();
    refresh();
}
