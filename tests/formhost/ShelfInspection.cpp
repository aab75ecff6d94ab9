/*
 * Reports on the favourites, history and note widgets and on the modal dialog in front, and sends
 * clicks, text and keys to them. RunShelfAction chooses the helper by the verb; each helper finds
 * its widgets anew, by object name or as the application's active modal widget. Page checks ask
 * the engine for the text again and again until it fits or the time is up. Clicks and dialog input
 * report only when their target is missing, so their effect has to be read by another verb.
 */
#include "ShelfInspection.h"

#include "HostWaiting.h"
#include "Unit1.h"
#include "WindowInputInspection.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWebEngineView>
#include <QtTest/QTest>

namespace {

using Report = std::function<void(QJsonObject)>;

QJsonObject DescribeBox(const TForm1& form, const QString& name)
{
    const auto* box = form.findChild<QWidget*>(name);
    // Every name other than FavouritesBox is paired with HistoryList. The label is found by the
    // box's name with Count added, as in FavouritesBoxCount. An unknown name finds no box and is
    // reported as not existing.
    const QString listName = name == u"FavouritesBox" ? QStringLiteral("FavouritesList") : QStringLiteral("HistoryList");
    const auto* filter = box ? box->findChild<QLineEdit*>() : nullptr;
    const auto* list = box ? box->findChild<QAbstractItemView*>(listName) : nullptr;
    const auto* count = box ? box->findChild<QLabel*>(name + QStringLiteral("Count")) : nullptr;
    if (!box || !filter || !list || !count)
        return {{"type", "shelfbox"}, {"name", name}, {"exists", false}};
    QJsonArray rows;
    QJsonArray headings;
    const QAbstractItemModel* model = list->model();
    // rows holds the headings too, and headings lists their places in it: a heading, two entries,
    // a heading and one entry give [0, 3]. currentRow counts in the same way and is -1 when there
    // is no current row.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        rows.append(index.data().toString());
        if (!model->flags(index).testFlag(Qt::ItemIsSelectable))
            headings.append(row);
    }
    return {{"type", "shelfbox"},
            {"name", name},
            {"exists", true},
            {"visible", box->isVisible()},
            {"filter", filter->text()},
            {"filterName", filter->objectName()},
            {"filterFocused", filter->hasFocus()},
            {"selected", filter->selectedText()},
            {"rows", rows},
            {"headings", headings},
            {"currentRow", list->currentIndex().row()},
            {"count", count->text()}};
}

QJsonObject DescribeNoteEditor(const TForm1& form)
{
    const auto* editor = form.findChild<QPlainTextEdit*>(QStringLiteral("NoteEditor"));
    const auto* title = form.findChild<QLabel*>(QStringLiteral("NoteTitle"));
    if (!editor || !title)
        return {{"type", "noteeditor"}, {"exists", false}};
    // editorBottom is the editor's lower edge in the coordinates of the browser's parent, so it
    // can be set against pageHeight; -1 stands for a hidden editor. mapTo needs that parent to be
    // an ancestor of the editor, which matters when the layout is changed.
    return {{"type", "noteeditor"},
            {"exists", true},
            {"visible", editor->isVisible()},
            {"title", title->text()},
            {"text", editor->toPlainText()},
            {"focused", editor->hasFocus()},
            {"pageHeight", form.WebBrowser1->height()},
            {"editorBottom", editor->isVisible() ? editor->mapTo(form.WebBrowser1->parentWidget(),
                                                                 QPoint(0, editor->height())).y()
                                                 : -1}};
}

void UseItem(TForm1& form, const QString& verb, const QString& object, const Report& report)
{
    // The object splits at its first equals sign: HistoryList=3 is row 3 of HistoryList. Without a
    // number the row is 0.
    auto* list = form.findChild<QAbstractItemView*>(object.section(u'=', 0, 0));
    const int row = object.section(u'=', 1).toInt();
    const QModelIndex index = list && list->isVisible() ? list->model()->index(row, 0) : QModelIndex();
    // One test covers each way to miss: no such list, a hidden one, a row the model lacks or one
    // scrolled out of view all leave the rectangle empty. Cutting to the viewport keeps the centre
    // on the part that shows.
    const QRect shown = index.isValid() ? list->visualRect(index).intersected(list->viewport()->rect()) : QRect();
    if (shown.isEmpty()) {
        report({{"type", "error"}, {"text", QStringLiteral("no row in view: ") + object}});
        return;
    }
    ClickThroughWindow(*list->viewport(), shown.center(), verb == u"dblclickitem");
}

QString PageText(QWebEngineView& view, bool html)
{
    QString text;
    bool done = false;
    // One callback serves both requests, as each answers with a string; the wait below keeps the
    // event loop running until it has been called.
    const auto take = [&](const QString& result) {
        text = result;
        done = true;
    };
    if (html)
        view.page()->toHtml(take);
    else
        view.page()->toPlainText(take);
    WaitFor([&] { return done; });
    return text;
}

void WaitForPage(TForm1& form, const QString& text, bool present, const Report& report)
{
    QWebEngineView& view = *form.WebBrowser1;
    // Every check fetches the page's text afresh, as the page may load or change meanwhile.
    // Comparing with present serves both verbs: pagewithout is reached once contains is false. An
    // empty text is contained in any page, so pagewith is then reached at once.
    const bool reached = WaitFor([&] { return PageText(view, false).contains(text) == present; });
    // Text and HTML are asked for again after the wait, one after the other, so for a page still
    // changing they can be newer than the text that ended it.
    report({{"type", present ? "pagewith" : "pagewithout"},
            {"want", text},
            {"reached", reached},
            {"text", PageText(view, false)},
            {"html", PageText(view, true)}});
}

// Reports the missing dialog itself, so a caller that gets null just returns.
QWidget* Dialog(const Report& report)
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog)
        report({{"type", "error"}, {"text", QStringLiteral("no dialog in front")}});
    return dialog;
}

// Into the focus of the dialog, as a user types: keys for Latin text, an
// input method's commit for the rest.
void TypeInDialog(const QString& text, const Report& report)
{
    QWidget* dialog = Dialog(report);
    if (!dialog)
        return;
    dialog->activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(dialog, 2000);
    // Taken once, after the activation: the whole text goes to this widget, even if a key moves
    // the focus on the way.
    QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    // Splits the text into runs that are all below 0x80 or all above: "ab复习c" is typed as ab,
    // committed as 复习, then typed as c. A run holds at least its first character, so the loop
    // always moves on. Both halves of a surrogate pair are above 0x80 and so stay in one commit.
    for (qsizetype at = 0; at < text.size();) {
        const bool latin = text[at].unicode() < 0x80;
        qsizetype end = at;
        while (end < text.size() && (text[end].unicode() < 0x80) == latin)
            ++end;
        if (latin) {
            QTest::keyClicks(focus, text.sliced(at, end - at));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(text.sliced(at, end - at));
            // sendEvent delivers at once, so the commit is in the widget before the next run is
            // typed.
            QApplication::sendEvent(focus, &commit);
        }
        at = end;
    }
}

void PressInDialog(const QString& sequence, const Report& report)
{
    QWidget* dialog = Dialog(report);
    if (!dialog)
        return;
    dialog->activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(dialog, 2000);
    // As only the first chord is taken, "Tab, Return" presses Tab alone; a second key needs a
    // second dialogkeys.
    const QKeyCombination keys = QKeySequence::fromString(sequence, QKeySequence::PortableText)[0];
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, keys.key(), keys.keyboardModifiers());
}

// Having no dialog is an answer here and not an error: shown is false, and class and title are
// empty. The class is the name in the widget's meta-object, so a subclass without Q_OBJECT goes by
// its base's name.
QJsonObject DescribeDialog()
{
    const QWidget* dialog = QApplication::activeModalWidget();
    return {{"type", "dialog"},
            {"shown", dialog != nullptr},
            {"class", dialog ? QString::fromLatin1(dialog->metaObject()->className()) : QString()},
            {"title", dialog ? dialog->windowTitle() : QString()}};
}

}   // namespace

// For the verbs that take an object it is passed on unparsed, so text to type or look for may
// itself hold colons and equals signs.
bool RunShelfAction(TForm1& form, const QString& verb, const QString& object, const Report& report)
{
    if (verb == u"shelfbox")
        report(DescribeBox(form, object));
    else if (verb == u"noteeditor")
        report(DescribeNoteEditor(form));
    else if (verb == u"clickitem" || verb == u"dblclickitem")
        UseItem(form, verb, object, report);
    else if (verb == u"pagewith" || verb == u"pagewithout")
        WaitForPage(form, object, verb == u"pagewith", report);
    else if (verb == u"dialog")
        report(DescribeDialog());
    else if (verb == u"dialogtype")
        TypeInDialog(object, report);
    else if (verb == u"dialogkeys")
        PressInDialog(object, report);
    else
        return false;
    return true;
}
