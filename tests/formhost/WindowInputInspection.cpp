#include "WindowInputInspection.h"

#include "Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QToolTip>
#include <QWindow>
#include <QtTest/QTest>

namespace {

using Report = std::function<void(QJsonObject)>;

// The window, active: a message box just closed leaves no window active
// here, where a desktop would make its owner active again.
QWindow* ActiveWindowOf(QWidget& control)
{
    QWidget* window = control.window();
    window->activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window, 2000);
    return window->windowHandle();
}

// NAME or NAME=X,Y: the control and the place in it.
QWidget* Place(TForm1& form, const QString& object, QPoint* at, const Report& report)
{
    auto* control = form.findChild<QWidget*>(object.section(u'=', 0, 0));
    if (!control || !control->isVisible()) {
        report({{"type", "error"}, {"text", QStringLiteral("no shown control ") + object}});
        return nullptr;
    }
    const QString place = object.section(u'=', 1);
    *at = place.isEmpty() ? control->rect().center()
                          : QPoint(place.section(u',', 0, 0).toInt(), place.section(u',', 1).toInt());
    return control;
}

QJsonObject DescribeToolTip()
{
    const bool shown = QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000);
    return {{"type", "tooltip"}, {"text", shown ? QToolTip::text() : QString()}};
}

}   // namespace

void ClickThroughWindow(QWidget& control, const QPoint& at, bool twice)
{
    QWindow* window = ActiveWindowOf(control);
    const QPoint inWindow = control.mapTo(control.window(), at);
    if (twice)
        QTest::mouseDClick(window, Qt::LeftButton, {}, inWindow);
    else
        QTest::mouseClick(window, Qt::LeftButton, {}, inWindow);
}

void HoverThroughWindow(QWidget& control, const QPoint& at)
{
    QWindow* window = ActiveWindowOf(control);
    QTest::mouseMove(window, control.mapTo(control.window(), at));
}

bool RunWindowInputAction(TForm1& form, const QString& verb, const QString& object, const Report& report)
{
    QPoint at;
    if (verb == u"clickat" || verb == u"dblclickat") {
        if (QWidget* control = Place(form, object, &at, report))
            ClickThroughWindow(*control, at, verb == u"dblclickat");
    } else if (verb == u"hoverat") {
        if (QWidget* control = Place(form, object, &at, report))
            HoverThroughWindow(*control, at);
    } else if (verb == u"tooltip") {
        report(DescribeToolTip());
    } else if (verb == u"setclipboard") {
        QGuiApplication::clipboard()->setText(object);
    } else {
        return false;
    }
    return true;
}
