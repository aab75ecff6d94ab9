/*
 * Turns what the main window shows into JSON objects that the test host prints and the tests
 * compare. A dump walks every named control below the form and adds the window's settings, the
 * focus order and the same short state that can be asked for alone; an open message box is
 * described separately. Everything is read from the live widgets at the moment of the call and
 * nothing is kept between calls, so two snapshots differ only by what happened in the window.
 */
#include "FormInspection.h"

#include "ClickableControls.h"
#include "SkinData.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

namespace {

// Tries the widget families that carry text in turn. Any other control gives an empty string,
// which looks the same in the report as a label or an edit with nothing in it.
QString TextOf(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return memo->toPlainText();
    return {};
}

// Design controls: named widgets of ours, not the toolkit's inner parts.
bool IsDesignControl(const QWidget* widget)
{
    // Qt names some of its own inner widgets too, such as qt_scrollarea_viewport, so having a name
    // is not enough to count as a design control.
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QStringLiteral("qt_"));
}

QJsonObject DescribeControl(const QWidget* control)
{
    // Relative to the parent widget, not to the window, so x and y mean something only together
    // with the "parent" entry.
    const QRect place = control->geometry();
    const QFont font = control->font();
    // "hidden" is the control's own flag: a control on a tab page that is at the back reports
    // false though nobody can see it. "fontFamily" is the family asked for, "resolvedFamily" the
    // one the system really supplies.
    QJsonObject entry{
        {"class", QString::fromLatin1(control->metaObject()->className())},
        {"parent", control->parentWidget() ? control->parentWidget()->objectName() : QString()},
        {"x", place.x()}, {"y", place.y()}, {"width", place.width()}, {"height", place.height()},
        {"text", TextOf(control)},
        {"hidden", control->isHidden()},
        {"cursor", int(control->cursor().shape())},
        {"fontFamily", font.family()},
        {"fontPixelSize", font.pixelSize()},
        {"resolvedFamily", QFontInfo(font).family()},
        {"showsChinese", QFontMetrics(font).inFont(QChar(0x5B8B))},
        {"windowText", control->palette().color(QPalette::WindowText).name()},
        {"base", control->palette().color(QPalette::Base).name()},
        {"sizeHintWidth", control->sizeHint().width()},
    };
    // The casts from here on are separate tests, not a chain, because the classes overlap: a
    // QPlainTextEdit is also a QFrame and a QAbstractScrollArea and gets three of these keys. A
    // control of another class lacks the key altogether.
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        entry.insert("frame", edit->hasFrame());
    if (auto* frame = qobject_cast<const QFrame*>(control))
        entry.insert("frameShape", int(frame->frameShape()));
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(control))
        entry.insert("verticalScrollBar", int(area->verticalScrollBarPolicy()));
    if (auto* view = qobject_cast<const QAbstractItemView*>(control))
        entry.insert("editTriggers", int(view->editTriggers()));
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        entry.insert("readOnly", memo->isReadOnly());
    if (auto* button = qobject_cast<const QPushButton*>(control))
        entry.insert("isDefault", button->isDefault());
    return entry;
}

// The design controls in the order of the focus chain; with everything, when
// asked, for the diagnosis of a failure.
QJsonArray TabChain(const TForm1& form, bool everything)
{
    QJsonArray chain;
    // The focus chain is a ring that runs through the form itself, so coming back to the form ends
    // the walk. It also holds widgets that do not accept focus.
    const QWidget* widget = form.nextInFocusChain();
    while (widget && widget != &form) {
        if (IsDesignControl(widget))
            chain.append(widget->objectName());
        else if (everything)
            chain.append(QString::fromLatin1(widget->metaObject()->className()) + u':' + widget->objectName());
        widget = widget->nextInFocusChain();
    }
    return chain;
}

QJsonObject WindowSettings(const TForm1& form)
{
    const Qt::WindowFlags flags = form.windowFlags();
    // The centres are reported side by side for a test to compare: the window's with its frame,
    // the screen's without the space that taskbars reserve.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return {
        {"width", form.width()}, {"height", form.height()},
        {"fixedSize", form.minimumSize() == form.maximumSize()},
        {"minimizeButton", flags.testFlag(Qt::WindowMinimizeButtonHint)},
        {"maximizeButton", flags.testFlag(Qt::WindowMaximizeButtonHint)},
        {"closeButton", flags.testFlag(Qt::WindowCloseButtonHint)},
        {"systemMenu", flags.testFlag(Qt::WindowSystemMenuHint)},
        {"centreX", form.frameGeometry().center().x()}, {"centreY", form.frameGeometry().center().y()},
        {"screenCentreX", screen->availableGeometry().center().x()},
        {"screenCentreY", screen->availableGeometry().center().y()},
        {"styleSheet", form.styleSheet()},
        {"skinStyleSheet", TSkinData::StyleSheet()},
        {"background", form.palette().color(QPalette::Window).name()},
        {"currentTab", form.PageControl1->currentIndex()},
        {"timerInterval", form.Timer_YanShiGuanBi->interval()},
    };
}

}   // namespace

QJsonObject DescribeMessageBox(const QMessageBox& box)
{
    // Both arrays are filled in one pass, so the same index means the same button. A button that
    // is not a standard one is listed as 0 (NoButton).
    QJsonArray buttons;
    QJsonArray buttonTexts;
    for (QAbstractButton* button : box.buttons()) {
        buttons.append(int(box.standardButton(button)));
        buttonTexts.append(button->text());
    }
    return {{"type", "message"}, {"title", box.windowTitle()}, {"text", box.text()}, {"icon", int(box.icon())},
            {"buttons", buttons}, {"buttonTexts", buttonTexts}, {"modal", box.isModal()}};
}

// The host also uses this for its "created" event by overwriting "type", so the remaining keys
// serve both.
QJsonObject FormState(const TForm1& form)
{
    return {
        {"type", "state"},
        {"caption", form.windowTitle()},
        {"visible", form.isVisible()},
        {"panel1", form.StatusPanel1->text()},
        {"panel2", form.StatusPanel2->text()},
        {"panel3", form.StatusPanel3->text()},
        {"timerActive", form.Timer_YanShiGuanBi->isActive()},
        {"searchDefault", form.Button_Search->isDefault()},
        {"searchText", form.searchkeyword->text()},
        {"version", form.Edit_SoftVer->text()},
        {"formIsForm1", Form1 == &form},
        {"connected", form.ADOConnection1.connected()},
    };
}

QJsonObject DumpForm(const TForm1& form)
{
    // Keyed by object name: if two controls shared a name, the later one would replace the
    // earlier.
    QJsonObject controls;
    for (const QWidget* control : form.findChildren<QWidget*>())
        if (IsDesignControl(control))
            controls.insert(control->objectName(), DescribeControl(control));
    // A page's caption belongs to the tab widget, and TextOf finds none on a plain page widget, so
    // it is filled in here.
    for (int page = 0; page < form.PageControl1->count(); ++page) {
        const QString name = form.PageControl1->widget(page)->objectName();
        // This is a copy, so the changed entry has to be inserted again under its name.
        QJsonObject entry = controls.value(name).toObject();
        entry.insert("text", form.PageControl1->tabText(page));
        controls.insert(name, entry);
    }
    return {{"type", "dump"}, {"window", WindowSettings(form)}, {"controls", controls},
            {"tabChain", TabChain(form, false)}, {"focusChain", TabChain(form, true)}, {"state", FormState(form)}};
}
