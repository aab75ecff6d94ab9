/*
 * Edits the note of one term at a time in a strip taken from the bottom of the view. An edit sets
 * changed_ and restarts the timer, and save() is the one way to the store: the timer, a change of
 * term and closing all go through it. The panel leaves a term or hides only after save() succeeds,
 * so text that could not be stored stays on screen with changed_ still set for the next try.
 */
#include "NotePanel.h"

#include "Notes.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int PanelHeight = 130;
constexpr int Gap = 2;

}   // namespace

// Being a child of the view's parent puts both in the same coordinates, which shortenView() relies
// on.
NotePanel::NotePanel(Notes& notes, QWidget& view) : QFrame(view.parentWidget()), notes_(notes), view_(view)
{
    setObjectName(QStringLiteral("NotePanel"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("NoteTitle"));
    auto* closeButton = new QToolButton(this);
    closeButton->setObjectName(QStringLiteral("NoteClose"));
    closeButton->setText(QStringLiteral("×"));
    closeButton->setToolTip(QStringLiteral("关闭笔记 (Esc)"));
    closeButton->setAutoRaise(true);
    closeButton->setFocusPolicy(Qt::NoFocus);
    editor_ = new QPlainTextEdit(this);
    editor_->setObjectName(QStringLiteral("NoteEditor"));
    editor_->setPlaceholderText(QStringLiteral("在这里写下这个词条的笔记，自动保存"));
    editor_->setTabChangesFocus(true);
    auto* head = new QHBoxLayout;
    head->addWidget(title_, 1);
    head->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(2);
    layout->addLayout(head);
    layout->addWidget(editor_);

    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(SaveDelay);
    connect(&saveTimer_, &QTimer::timeout, this, &NotePanel::save);
    // Every edit starts the delay afresh, so nothing is written during steady typing.
    connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
        changed_ = true;
        saveTimer_.start();
    });
    connect(closeButton, &QToolButton::clicked, this, &NotePanel::dismiss);
    editor_->installEventFilter(this);
    hide();
}

void NotePanel::open(const TermKey& term)
{
    if (!isVisible()) {
        // The focus is noted before the editor takes it below.
        focusReturn_.note();
        shortenView(true);
        showNote(term);
    } else if (term.number != term_.number && save()) {
        // Reached only once the old note is stored; otherwise the editor keeps the old term and
        // its text. The same term is not loaded again, which leaves the cursor in place.
        showNote(term);
    }
    show();
    raise();
    editor_->setFocus(Qt::ShortcutFocusReason);
}

void NotePanel::follow(const TermKey& term)
{
    if (isVisible() && term.number != term_.number && save())
        showNote(term);
}

bool NotePanel::dismiss()
{
    if (!isVisible())
        return true;
    if (!save())
        return false;
    // Before hide(), since Qt moves the focus on by itself when the widget holding it is hidden.
    focusReturn_.giveBack(*this);
    hide();
    shortenView(false);
    return true;
}

bool NotePanel::save()
{
    // A save asked for directly makes the pending one needless.
    saveTimer_.stop();
    if (!changed_)
        return true;
    if (!notes_.setText(term_, editor_->toPlainText()))
        return false;
    changed_ = false;
    emit saved(term_.number);
    return true;
}

void NotePanel::showNote(const TermKey& term)
{
    term_ = term;
    title_->setText(QStringLiteral("笔记：") + term.title);
    // Without the blocker, setPlainText() would emit textChanged and the loaded note would count
    // as an edit and be saved again.
    const QSignalBlocker quiet(editor_);
    editor_->setPlainText(notes_.text(term.number));
    editor_->moveCursor(QTextCursor::End);
    changed_ = false;
}

void NotePanel::shortenView(bool shorter)
{
    if (!shorter) {
        // Puts back the place noted at opening, so calls must come in pairs, shorter first.
        view_.setGeometry(viewPlace_);
        return;
    }
    viewPlace_ = view_.geometry();
    QRect shortened = viewPlace_;
    // A view 600 high at top 0 shrinks to 468; its bottom() is 467, so the panel starts at 470 and
    // its 130 pixels end at 599, where the view ended.
    shortened.setHeight(viewPlace_.height() - PanelHeight - Gap);
    view_.setGeometry(shortened);
    setGeometry(viewPlace_.left(), shortened.bottom() + 1 + Gap, viewPlace_.width(), PanelHeight);
}

bool NotePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editor_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Esc is used up even if the note could not be stored and the panel stays.
        dismiss();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
