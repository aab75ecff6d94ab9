/*
 * Carries out one quick find verb per call and hands what it finds to the report callback as JSON.
 * The widgets are looked up by object name each time, so no state is held here between calls. Row
 * verbs first turn the row into a point of the list's viewport and then pass that point to the
 * window input helpers. findready and ctrlk report nothing, so their effect has to be read with a
 * quickfind that follows.
 */
#include "QuickFindInspection.h"

#include "Unit1.h"
#include "WindowInputInspection.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest/QTest>

namespace {

QJsonObject DescribeQuickFind(const TForm1& form)
{
    const auto* box = form.findChild<QWidget*>(QStringLiteral("QuickFind"));
    const auto* edit = form.findChild<QLineEdit*>(QStringLiteral("QuickFindEdit"));
    const auto* results = form.findChild<QListWidget*>(QStringLiteral("QuickFindResults"));
    const auto* status = form.findChild<QLabel*>(QStringLiteral("QuickFindStatus"));
    // A box with one of its four parts missing counts as not existing, as the lines below read
    // through all of them.
    if (!box || !edit || !results || !status)
        return {{"type", "quickfind"}, {"exists", false}};
    QJsonArray items;
    for (int row = 0; row < results->count(); ++row)
        items.append(results->item(row)->text());
    return {{"type", "quickfind"},
            {"exists", true},
            {"visible", box->isVisible()},
            {"prompt", edit->placeholderText()},
            {"editFocused", edit->hasFocus()},
            {"text", edit->text()},
            {"selected", edit->selectedText()},
            {"items", items},
            {"currentRow", results->currentRow()},
            {"note", status->isVisible() ? status->text() : QString()}};
}

void WaitForTextSearch(const TForm1& form)
{
    // An empty note is the sign of readiness. After 10 s the wait ends without an error, and with
    // no label there is no wait.
    const QDeadlineTimer deadline(10000);
    const auto* status = form.findChild<QLabel*>(QStringLiteral("QuickFindStatus"));
    while (status && !status->text().isEmpty() && !deadline.hasExpired())
        QTest::qWait(20);
}

// Shortcuts fire only in the active window.
void PressCtrlK(QWidget& focused)
{
    focused.window()->activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(focused.window(), 2000);
    QTest::keyClick(&focused, Qt::Key_K, Qt::ControlModifier);
}

// The centre of the shown part of a result row, in the list's viewport;
// null when the row is not in view.
QWidget* ResultRow(const TForm1& form, int row, QPoint* at)
{
    auto* results = form.findChild<QListWidget*>(QStringLiteral("QuickFindResults"));
    if (!results || !results->isVisible() || row < 0 || row >= results->count())
        return nullptr;
    // Cut to the viewport first, so that the centre can be hit: of a row 20 high with its top 8
    // pixels in view, the point lies within those 8.
    const QRect shown = results->visualItemRect(results->item(row)).intersected(results->viewport()->rect());
    *at = shown.center();
    return shown.isEmpty() ? nullptr : results->viewport();
}

void UseResultRow(const TForm1& form, const QString& verb, int row, const std::function<void(QJsonObject)>& report)
{
    QPoint at;
    QWidget* viewport = ResultRow(form, row, &at);
    if (!viewport)
        report({{"type", "error"}, {"text", QStringLiteral("no result row %1 in view").arg(row)}});
    else if (verb == u"hoverresult")
        HoverThroughWindow(*viewport, at);
    else
        ClickThroughWindow(*viewport, at, verb == u"dblclickresult");
}

}   // namespace

bool RunQuickFindAction(TForm1& form, const QString& verb, const QString& object,
                        const std::function<void(QJsonObject)>& report)
{
    // toInt gives 0 for a missing or unreadable number, so a plain clickresult means the first
    // row.
    if (verb == u"clickresult" || verb == u"dblclickresult" || verb == u"hoverresult")
        UseResultRow(form, verb, object.toInt(), report);
    else if (verb == u"quickfind")
        report(DescribeQuickFind(form));
    else if (verb == u"findready")
        WaitForTextSearch(form);
    else if (verb == u"ctrlk" && QApplication::focusWidget())
        PressCtrlK(*QApplication::focusWidget());
    else
        return false;
    return true;
}
