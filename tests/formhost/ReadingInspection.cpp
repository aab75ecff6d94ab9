/*
 * Drives and describes the web view for one verb per call: RunReadingAction picks the helper,
 * which reads the page, sends input to it, or both. The engine answers scripts and HTML requests
 * later, through a callback, so RunScript and Html keep the event loop running until the answer is
 * in and then return it like plain functions. Places found by script are in the page's own pixels
 * and are scaled by the zoom factor before they are clicked. Verbs such as mouse, ctrlwheel and
 * selectall report nothing; their effect is read by a later verb.
 */
#include "ReadingInspection.h"

#include "BrowserNavigation.h"
#include "HostWaiting.h"
#include "PageFindBar.h"
#include "Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QWheelEvent>
#include <QtTest/QTest>

namespace {

using Report = std::function<void(QJsonObject)>;

// Script of the host's own, which runs although the page's scripts do not.
QVariant RunScript(QWebEngineView& view, const QString& script)
{
    // The callback fills these two while WaitFor runs the event loop; done is a flag of its own
    // because a script may rightly answer null.
    QVariant result;
    bool done = false;
    view.page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    WaitFor([&] { return done; });
    return result;
}

QString Html(QWebEngineView& view)
{
    QString html;
    bool done = false;
    view.page()->toHtml([&](const QString& result) {
        html = result;
        done = true;
    });
    WaitFor([&] { return done; });
    return html;
}

// The view hands its focus to an inner widget that draws the page and takes its input, so events
// are sent there. It is asked for on each call and not kept, as the engine may replace it; the
// view itself stands in while there is none.
QWidget& PageWidget(TForm1& form)
{
    QWidget* inner = form.WebBrowser1->focusProxy();
    return inner ? *inner : *form.WebBrowser1;
}

QJsonObject DescribeLinks(TForm1& form)
{
    // Matches only links whose one attribute is href and whose text holds no further tags. Both
    // captures are HTML source, so an ampersand in an address comes out as &amp;.
    static const QRegularExpression link(QStringLiteral("<a href=\"([^\"]*)\">([^<]*)</a>"));
    QJsonArray links;
    for (const QRegularExpressionMatch& match : link.globalMatch(Html(*form.WebBrowser1)))
        links.append(QJsonObject{{"href", match.captured(1)}, {"text", match.captured(2)}});
    return {{"type", "links"}, {"links", links}};
}

void FollowLink(TForm1& form, const QString& text, const Report& report)
{
    QWebEngineView& view = *form.WebBrowser1;
    // A JSON array is also a valid script literal, which takes care of the quoting: the text a"b
    // becomes ["a\"b"], and the script reads it back with [0].
    const QString literal = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    // The first link with exactly this text wins, and its centre is measured from the top left of
    // the visible page. No match gives null, which becomes an empty list and so the error below.
    const QVariant centre = RunScript(view, QStringLiteral(
        "(() => { for (const a of document.querySelectorAll('a')) if (a.textContent === %1[0]) {"
        " const r = a.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; }"
        " return null; })()").arg(literal));
    const QVariantList point = centre.toList();
    if (point.size() != 2) {
        report({{"type", "error"}, {"text", QStringLiteral("no link ") + text}});
        return;
    }
    // From the page's pixels to the widget's: at zoom 1.25 a centre at 100 is clicked at 125.
    const QPoint at(qRound(point[0].toDouble() * view.zoomFactor()), qRound(point[1].toDouble() * view.zoomFactor()));
    // Read before the click, as the wait below knows a followed link only by a changed address. A
    // link to the address already requested therefore ends after 5 s with shown false.
    const QString before = RequestedAddress(view);
    QTest::mouseClick(&PageWidget(form), Qt::LeftButton, {}, at);
    const bool followed = WaitFor([&] { return RequestedAddress(view) != before; });
    report({{"type", "followed"}, {"text", text}, {"shown", followed}});
}

void PressKeys(TForm1& form, const QString& sequence, const Report& report)
{
    // Only the first chord of a sequence is pressed: "Ctrl+K, Ctrl+C" sends Ctrl+K.
    const QKeyCombination keys = QKeySequence::fromString(sequence, QKeySequence::PortableText)[0];
    // Keys reach a window once it is active, as for a user, whose window is
    // active again after a menu or a message box closed.
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
        report({{"type", "error"}, {"text", QStringLiteral("keys for an inactive window: ") + sequence}});
        return;
    }
    // Asked after the activation, which may bring the focus back to a widget of the form; with no
    // focus at all the form gets the key.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
}

void TurnWheel(TForm1& form, int notches)
{
    QWidget& page = PageWidget(form);
    const QPointF at = QRectF(page.rect()).center();
    // A wheel step is 120 units, so 2 notches send 240 and -1 sends -120. The event carries Ctrl
    // itself, so no key has to be held down.
    QWheelEvent wheel(at, page.mapToGlobal(at), QPoint(), QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&page, &wheel);
}

QJsonObject DescribeZoom(TForm1& form)
{
    QWebEngineView& view = *form.WebBrowser1;
    // The two widths check the factor against each other: a view 1000 wide at factor 1.25 holds a
    // page of 800.
    return {{"type", "zoom"},
            {"factor", view.zoomFactor()},
            {"viewWidth", view.width()},
            {"pageWidth", RunScript(view, QStringLiteral("window.innerWidth")).toDouble()}};
}

// On the selection, as a user who means to copy it right-clicks; else the page's middle.
QPoint MenuPlace(TForm1& form)
{
    QWebEngineView& view = *form.WebBrowser1;
    // The script runs only when there is a selection, as getRangeAt(0) throws without a range. Any
    // answer that is not a pair falls back to the middle.
    const QVariantList centre = view.hasSelection() ? RunScript(view, QStringLiteral(
        "(() => { const r = window.getSelection().getRangeAt(0).getBoundingClientRect();"
        " return [r.left + r.width / 2, r.top + r.height / 2]; })()")).toList() : QVariantList();
    if (centre.size() != 2)
        return PageWidget(form).rect().center();
    return {qRound(centre[0].toDouble() * view.zoomFactor()), qRound(centre[1].toDouble() * view.zoomFactor())};
}

void UseMenu(TForm1& form, const QString& entry, const Report& report)
{
    // A right click that comes while the page's renderer is being swapped is
    // lost: as a user would, click again when no menu comes.
    QMenu* menu = nullptr;
    // Each attempt works out the place anew and waits up to 5 s, so the error comes after about 15
    // s. The wait's condition also stores the popup in menu, which ends both loops.
    for (int attempt = 0; attempt < 3 && !menu; ++attempt) {
        QTest::mouseClick(&PageWidget(form), Qt::RightButton, {}, MenuPlace(form));
        WaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; });
    }
    if (!menu) {
        report({{"type", "error"}, {"text", QStringLiteral("no context menu")}});
        return;
    }
    QJsonArray entries;
    QAction* chosen = nullptr;
    // The entry has to equal the action's text in full, including any & that marks a mnemonic. Of
    // entries with the same text the last is chosen.
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        entries.append(QJsonObject{{"text", action->text()}, {"enabled", action->isEnabled()}});
        if (action->text() == entry)
            chosen = action;
    }
    // Reported before the click, while the menu and its actions are sure to be there. Without a
    // chosen entry the menu is closed, as an open popup would catch the input of later verbs.
    report({{"type", "menu"}, {"name", menu->objectName()}, {"entries", entries}});
    if (chosen)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    else
        menu->close();
}

QJsonObject DescribeFindBar(TForm1& form)
{
    auto* bar = form.findChild<PageFindBar*>(QStringLiteral("PageFind"));
    if (!bar)
        return {{"type", "error"}, {"text", QStringLiteral("no find bar")}};
    // Until the search is answered the count label may still belong to the text before it. After 5
    // s the bar is described as it stands.
    WaitFor([&] { return !bar->searching(); });
    const auto* edit = bar->findChild<QLineEdit*>(QStringLiteral("PageFindEdit"));
    return {{"type", "findbar"},
            {"visible", bar->isVisible()},
            {"text", edit->text()},
            {"focusInEdit", edit->hasFocus()},
            {"count", bar->findChild<QLabel*>(QStringLiteral("PageFindCount"))->text()}};
}

// The widget with the keyboard, the tab page shown, and the element
// focused in the page.
QJsonObject DescribeFocus(TForm1& form)
{
    const QWidget* focus = QApplication::focusWidget();
    // The focus usually sits on the view's inner widget, so descendants count as the browser too.
    const bool inBrowser = focus && (focus == form.WebBrowser1 || form.WebBrowser1->isAncestorOf(focus));
    // The element's text is cut to 40 characters, since a focused body would bring the whole page.
    // With no element the list is empty, and value() then yields empty strings and false.
    const QVariantList element = RunScript(*form.WebBrowser1, QStringLiteral(
        "(() => { const e = document.activeElement;"
        " return e ? [e.tagName, e.textContent.slice(0, 40), e.matches(':focus-visible')] : []; })()")).toList();
    return {{"type", "focus"},
            {"name", focus ? focus->objectName() : QString()},
            {"parent", focus && focus->parentWidget() ? focus->parentWidget()->objectName() : QString()},
            {"inBrowser", inBrowser},
            {"currentTab", form.PageControl1->currentIndex()},
            {"pageElement", element.value(0).toString()},
            {"pageElementText", element.value(1).toString()},
            {"pageFocusRing", element.value(2).toBool()}};
}

}   // namespace

// Verbs are compared exactly, case included. For mouse, any object other than back presses the
// forward button; for ctrlwheel, an unreadable number turns the wheel by 0.
bool RunReadingAction(TForm1& form, const QString& verb, const QString& object, const Report& report)
{
    if (verb == u"links")
        report(DescribeLinks(form));
    else if (verb == u"followlink")
        FollowLink(form, object, report);
    else if (verb == u"keys")
        PressKeys(form, object, report);
    else if (verb == u"mouse")
        QTest::mouseClick(&PageWidget(form), object == u"back" ? Qt::BackButton : Qt::ForwardButton);
    else if (verb == u"ctrlwheel")
        TurnWheel(form, object.toInt());
    else if (verb == u"zoom")
        report(DescribeZoom(form));
    else if (verb == u"menu")
        UseMenu(form, object, report);
    else if (verb == u"selectall")
        form.WebBrowser1->triggerPageAction(QWebEnginePage::SelectAll);
    else if (verb == u"findbar")
        report(DescribeFindBar(form));
    else if (verb == u"focus")
        report(DescribeFocus(form));
    else if (verb == u"clipboard")
        report({{"type", "clipboard"}, {"text", QGuiApplication::clipboard()->text()}});
    else
        return false;
    return true;
}
