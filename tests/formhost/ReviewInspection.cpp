/*
 * Describes the review window and works it for one verb per call. The window is looked up among
 * the form's children each time, so it may be closed and opened again between verbs. Texts are
 * read from widgets found by object name, and hidden ones are given as empty, so that a report
 * holds what can be seen. Keys are sent only after the window has become active or while a popup
 * is open. The clock and kill verbs report nothing.
 */
#include "ReviewInspection.h"

#include "ReviewCharts.h"
#include "ReviewOpener.h"
#include "SystemStudyClock.h"
#include "Unit1.h"
#include "WindowInputInspection.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QJsonArray>
#include <QKeySequence>
#include <QLabel>
#include <QStackedBarSeries>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest/QTest>

#include <csignal>

namespace {

using Report = std::function<void(QJsonObject)>;

// Finds hidden windows as well, which is why a report tells open and visible apart. With several
// windows the first is used, and the windows count in the report shows that there are more.
ReviewWindow* OpenWindow(TForm1& form)
{
    const QList<ReviewWindow*> windows = form.findChildren<ReviewWindow*>();
    return windows.isEmpty() ? nullptr : windows.first();
}

// Null when no child has this name or when the child is of another class, so a renamed widget
// shows up here.
template <class Widget>
Widget* Named(ReviewWindow& window, const char* name)
{
    return window.findChild<Widget*>(QString::fromLatin1(name));
}

// A label that is hidden keeps its old text; giving an empty string instead keeps a stale card or
// count out of the report.
QString Text(ReviewWindow& window, const char* name)
{
    auto* label = Named<QLabel>(window, name);
    return label && label->isVisible() ? label->text() : QString();
}

QJsonArray GradeButtons(ReviewWindow& window)
{
    // Always four entries, so that the place tells the grade: with only Grade3 in view the first,
    // second and fourth are empty strings.
    QJsonArray buttons;
    for (int i = 1; i <= 4; ++i) {
        auto* button = window.findChild<QAbstractButton*>(QStringLiteral("Grade%1").arg(i));
        buttons.append(button && button->isVisible() ? button->text() : QString());
    }
    return buttons;
}

// The window the keyboard's keys go to. A window above another counts as
// active for Qt's QWindow while its owner is, so that is not asked.
bool BecomesActive(ReviewWindow& window, int milliseconds)
{
    // Runs the event loop while it waits, since the activation itself arrives as an event.
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, milliseconds);
}

QJsonObject DescribeReview(TForm1& form)
{
    ReviewWindow* window = OpenWindow(form);
    QJsonObject described{{"type", "review"},
                          {"windows", int(form.findChildren<ReviewWindow*>().size())},
                          {"open", window != nullptr}};
    // Without a window the report ends here, with type, windows and open as its only keys.
    if (!window)
        return described;
    auto* answer = Named<QTextBrowser>(*window, "ReviewAnswer");
    auto* pages = Named<QTabWidget>(*window, "ReviewPages");
    described.insert("visible", window->isVisible());
    // An activation may still be under way, hence the 500 ms; a hidden window is not waited for.
    described.insert("active", window->isVisible() && BecomesActive(*window, 500));
    described.insert("modal", window->isModal());
    described.insert("title", window->windowTitle());
    described.insert("source", Named<QComboBox>(*window, "ReviewSource")->currentText());
    described.insert("page", pages->tabText(pages->currentIndex()));
    described.insert("counts", Text(*window, "ReviewCounts"));
    described.insert("card", Text(*window, "ReviewTitle"));
    described.insert("reading", Text(*window, "ReviewReading"));
    described.insert("answer", answer->isVisible() ? answer->toPlainText() : QString());
    described.insert("empty", Text(*window, "ReviewEmpty"));
    described.insert("grades", GradeButtons(*window));
    return described;
}

QJsonArray Values(const QBarSet& set)
{
    QJsonArray values;
    for (int i = 0; i < set.count(); ++i)
        values.append(set.at(i));
    return values;
}

QJsonObject DescribeStats(TForm1& form)
{
    ReviewWindow* window = OpenWindow(form);
    auto* view = window ? Named<QChartView>(*window, "ReviewChart") : nullptr;
    if (!view || !view->chart())
        return {{"type", "error"}, {"text", QStringLiteral("no review chart")}};
    QJsonObject described{{"type", "reviewstats"},
                          {"visible", view->isVisible()},
                          {"states", Text(*window, "ReviewStateCounts")}};
    // Sets are told apart by label alone: the one named ReviewsSetName goes under reviews and any
    // other under due. A second insert under the same key replaces the first.
    for (QAbstractSeries* series : view->chart()->series())
        if (auto* bars = qobject_cast<QStackedBarSeries*>(series))
            for (QBarSet* set : bars->barSets())
                described.insert(set->label() == QString::fromUtf8(ReviewsSetName) ? "reviews" : "due", Values(*set));
    for (QAbstractAxis* axis : view->chart()->axes(Qt::Horizontal))
        if (auto* days = qobject_cast<QCategoryAxis*>(axis))
            described.insert("days", QJsonArray::fromStringList(days->categoriesLabels()));
    return described;
}

void PressKeys(TForm1& form, const QString& sequence, const Report& report)
{
    ReviewWindow* window = OpenWindow(form);
    if (!window) {
        report({{"type", "error"}, {"text", QStringLiteral("no review window for ") + sequence}});
        return;
    }
    // An open popup, such as the list of a combo box, takes the keyboard. The window is then
    // neither activated nor waited for.
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) {
        window->activateWindow();
        if (!BecomesActive(*window, 2000)) {
            report({{"type", "error"}, {"text", QStringLiteral("keys for an inactive review window: ") + sequence}});
            return;
        }
    }
    const QKeyCombination keys = QKeySequence::fromString(sequence, QKeySequence::PortableText)[0];
    // Where a keyboard's keys go: the open popup's focus, else the window's.
    QWidget* focus = popup ? popup->focusWidget() : window->focusWidget();
    // A popup without a focus of its own gets the key itself, so that it does not go to the window
    // behind.
    QWidget* target = focus ? focus : popup ? popup : window;
    QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
}

void ClickTab(TForm1& form, int index, const Report& report)
{
    ReviewWindow* window = OpenWindow(form);
    auto* pages = window ? Named<QTabWidget>(*window, "ReviewPages") : nullptr;
    // The index is checked because tabRect gives an empty rectangle for a tab that does not exist,
    // whose centre would still be a point to click.
    if (!pages || index < 0 || index >= pages->count()) {
        report({{"type", "error"}, {"text", QStringLiteral("no review page %1").arg(index)}});
        return;
    }
    // tabRect is in the tab bar's coordinates, so the click is given relative to the bar and not
    // to the tab widget.
    QTabBar* tabs = pages->tabBar();
    ClickThroughWindow(*tabs, tabs->tabRect(index).center());
}

void MoveClock(TForm1& form, qint64 seconds)
{
    auto* opener = form.findChild<ReviewOpener*>(QStringLiteral("ReviewOpener"));
    // The function is called after this one has returned, so it holds seconds by value. It reads
    // the system's time at each call, so the moved clock keeps running. The offset counts from the
    // real time and does not add up: 86400 given twice is still one day on, and 0 is the present
    // again.
    if (opener)
        opener->setClock({[seconds] { return QDateTime::currentSecsSinceEpoch() + seconds; }, SystemStudyClock()});
}

}   // namespace

// kill does not come back: SIGKILL cannot be caught, so no destructor runs, no buffer is flushed
// and nothing is reported.
bool RunReviewAction(TForm1& form, const QString& verb, const QString& object, const Report& report)
{
    if (verb == u"review")
        report(DescribeReview(form));
    else if (verb == u"reviewstats")
        report(DescribeStats(form));
    else if (verb == u"reviewkeys")
        PressKeys(form, object, report);
    else if (verb == u"reviewtab")
        ClickTab(form, object.toInt(), report);
    else if (verb == u"reviewclock")
        MoveClock(form, object.toLongLong());
    else if (verb == u"kill")
        std::raise(SIGKILL);
    else
        return false;
    return true;
}
