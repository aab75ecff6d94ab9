#include "UserInputInspection.h"

#include "HostWaiting.h"
#include "Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QUrl>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QWindow>
#include <QtTest/QTest>

namespace {

using Report = std::function<void(QJsonObject)>;

class DesktopAddresses : public QObject {
    Q_OBJECT
public:
    explicit DesktopAddresses(Report report) : report_(std::move(report)) {}

public slots:
    void open(const QUrl& url)
    {
        report_({{"type", "open"}, {"address", url.toString(QUrl::FullyEncoded)}});
    }

private:
    Report report_;
};

// Input reaches the window once it is active, as for a user, who may have
// closed a message box in front of it.
bool Activate(TForm1& form)
{
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

bool IsLatin(QChar character)
{
    return character.unicode() < 0x80;
}

// What a keyboard gives for Latin text, what an input method commits for
// the rest, run by run, to the widget with the focus.
void Type(TForm1& form, const QString& name, const QString& text, const Report& report)
{
    QWidget* focus = QApplication::focusWidget();
    auto* control = form.findChild<QWidget*>(name);
    if (!Activate(form) || !focus || !control || (focus != control && !control->isAncestorOf(focus))) {
        report({{"type", "error"}, {"text", QStringLiteral("the focus is not in ") + name}});
        return;
    }
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = at;
        const bool latin = IsLatin(text[at]);
        while (end < text.size() && IsLatin(text[end]) == latin)
            ++end;
        const QString run = text.sliced(at, end - at);
        if (latin) {
            QTest::keyClicks(focus, run);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(run);
            QApplication::sendEvent(focus, &commit);
        }
        at = end;
    }
}

QString MenuText(const QAction* action)
{
    QString text = action->text();
    return text.remove(QStringLiteral("&")).section(u'\t', 0, 0);
}

// A right click through the window, so that the window makes the context
// menu event as for a user's mouse.
void OpenContextMenu(TForm1& form, const QString& name, const Report& report)
{
    auto* control = form.findChild<QWidget*>(name);
    if (!control || !Activate(form)) {
        report({{"type", "error"}, {"text", QStringLiteral("cannot right-click ") + name}});
        return;
    }
    const QPoint at = control->mapTo(&form, control->rect().center());
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, at);
    QMenu* menu = nullptr;
    WaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; });
    if (!menu) {
        report({{"type", "error"}, {"text", QStringLiteral("no context menu on ") + name}});
        return;
    }
    QJsonArray entries;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            entries.append(MenuText(action));
    report({{"type", "contextmenu"}, {"name", name}, {"entries", entries}});
    QTest::keyClick(menu, Qt::Key_Escape);
}

// The host's own script, which runs although the page's scripts do not.
void SelectInPage(TForm1& form, const QString& text)
{
    const QString literal = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    const QString script = QStringLiteral(
        "(() => { const want = %1[0]; const texts = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);"
        " for (let node; (node = texts.nextNode());) { const at = node.data.indexOf(want); if (at < 0) continue;"
        " const range = document.createRange(); range.setStart(node, at); range.setEnd(node, at + want.length);"
        " const selection = window.getSelection(); selection.removeAllRanges(); selection.addRange(range);"
        " return true; } return false; })()").arg(literal);
    Activate(form);
    bool done = false;
    form.WebBrowser1->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant&) { done = true; });
    WaitFor([&] { return done && form.WebBrowser1->hasSelection(); });
}

}   // namespace

void CatchDesktopAddresses(const Report& report)
{
    static DesktopAddresses* addresses = new DesktopAddresses(report);
    for (const QString& scheme : {QStringLiteral("http"), QStringLiteral("https")})
        QDesktopServices::setUrlHandler(scheme, addresses, "open");
}

bool RunUserInputAction(TForm1& form, const QString& verb, const QString& object, const Report& report)
{
    if (verb == u"type")
        Type(form, object.section(u'=', 0, 0), object.section(u'=', 1), report);
    else if (verb == u"contextmenu")
        OpenContextMenu(form, object, report);
    else if (verb == u"clearclipboard")
        QGuiApplication::clipboard()->setText(QStringLiteral("(nothing copied)"));
    else if (verb == u"select")
        SelectInPage(form, object);
    else
        return false;
    return true;
}

#include "UserInputInspection.moc"
