#include "PageFindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QWebEngineFindTextResult>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace {

constexpr int BarWidth = 260;
constexpr int Margin = 4;
constexpr int ScrollBarWidth = 16;   // the page's own, which the bar leaves free

QToolButton* AddButton(QWidget* bar, const QString& text, const QString& tip)
{
    auto* button = new QToolButton(bar);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    bar->layout()->addWidget(button);
    return button;
}

QString CountText(const QWebEngineFindTextResult& result, bool anyText)
{
    if (result.numberOfMatches() > 0)
        return QStringLiteral("%1/%2").arg(result.activeMatch()).arg(result.numberOfMatches());
    return anyText ? QStringLiteral("无结果") : QString();
}

}   // namespace

PageFindBar::PageFindBar(QWebEngineView& view) : QFrame(view.parentWidget()), view_(view)
{
    setObjectName(QStringLiteral("PageFind"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(Margin, 2, Margin, 2);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("PageFindEdit"));
    edit_->setPlaceholderText(QStringLiteral("在本页查找"));
    edit_->installEventFilter(this);
    layout->addWidget(edit_, 1);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("PageFindCount"));
    layout->addWidget(count_);
    connect(AddButton(this, QStringLiteral("↑"), QStringLiteral("上一处 (Shift+Enter)")), &QToolButton::clicked,
            this, [this] { find(true); });
    connect(AddButton(this, QStringLiteral("↓"), QStringLiteral("下一处 (Enter)")), &QToolButton::clicked, this,
            [this] { find(false); });
    connect(AddButton(this, QStringLiteral("×"), QStringLiteral("关闭 (Esc)")), &QToolButton::clicked, this,
            [this] { dismiss(); });

    connect(edit_, &QLineEdit::textChanged, this, [this] { find(false); });
    // A new page forgets the hits of the last one.
    connect(&view_, &QWebEngineView::loadFinished, this, [this] {
        if (isVisible())
            find(false);
    });
    const QRect area = view.geometry();
    setGeometry(area.right() - BarWidth - Margin - ScrollBarWidth, area.top() + Margin, BarWidth, sizeHint().height());
    hide();
}

void PageFindBar::open()
{
    if (!isVisible())
        focusReturn_.note();
    show();
    raise();
    edit_->setFocus(Qt::ShortcutFocusReason);
    edit_->selectAll();
    if (!edit_->text().isEmpty())
        find(false);
}

void PageFindBar::dismiss()
{
    focusReturn_.giveBack(*this);
    hide();
    stopFinding();
}

// The engine drops the answer to a search it is stopped in the middle of,
// and the count waits for the last one only. Stopping, it also focuses a
// link that holds the hit it stood on, where Enter would open the link: the
// page is left as it was, with no link focused.
void PageFindBar::stopFinding()
{
    answered_ = ++lastSearch_;
    view_.findText(QString());   // no highlights left behind
    count_->clear();
    view_.page()->runJavaScript(QStringLiteral("if (document.activeElement instanceof HTMLAnchorElement)"
                                               " document.activeElement.blur();"),
                                QWebEngineScript::ApplicationWorld);
}

void PageFindBar::find(bool backward)
{
    const QString text = edit_->text();
    if (text.isEmpty()) {
        stopFinding();
        return;
    }
    const int search = ++lastSearch_;
    view_.findText(text, backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags(),
                   [bar = QPointer<PageFindBar>(this), search](const QWebEngineFindTextResult& result) {
                       if (bar)
                           bar->showResult(search, result);
                   });
}

// Answers come late, and the engine gives an empty one to a search that a
// newer one has replaced.
void PageFindBar::showResult(int search, const QWebEngineFindTextResult& result)
{
    if (search != lastSearch_)
        return;
    answered_ = search;
    count_->setText(CountText(result, !edit_->text().isEmpty()));
}

bool PageFindBar::eventFilter(QObject* watched, QEvent* event)
{
    // Enter goes no further than the bar: the window would press its default button.
    if (watched != edit_ || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        find(key->modifiers().testFlag(Qt::ShiftModifier));
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        dismiss();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
