#include "QuickFind.h"

#include "CutTextTips.h"
#include "Dismissal.h"
#include "FindIndex.h"
#include "SecondClickGuard.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int ResultLimit = 50;
constexpr int NumberRole = Qt::UserRole;

const char* const Prompt = "拼音、简繁、全文：输入后回车查看";
const char* const LoadingNote = "全文检索正在准备，暂时只查标题和拼音";

// The hit marked with 【】 in the text it lies in.
QString Marked(const QString& text, qsizetype start, qsizetype length)
{
    if (length <= 0 || start < 0 || start + length > text.size())
        return text;
    return text.left(start) + u'【' + text.mid(start, length) + u'】' + text.mid(start + length);
}

QString ItemText(const SearchResult& result)
{
    if (result.kind == MatchKind::Note)
        return result.title + QStringLiteral("    笔记：") + Marked(result.snippet, result.hitStart, result.hitLength);
    if (result.kind == MatchKind::Definition)
        return result.title + QStringLiteral("    …") + Marked(result.snippet, result.hitStart, result.hitLength) +
               QStringLiteral("…");
    return Marked(result.title, result.hitStart, result.hitLength);
}

// The index's results with more of them, best kind first, the order within a
// kind kept; each term once.
QList<SearchResult> Merged(QList<SearchResult> found, const QList<SearchResult>& more, int limit)
{
    for (const SearchResult& result : more) {
        const auto same = std::find_if(found.begin(), found.end(),
                                       [&](const SearchResult& held) { return held.number == result.number; });
        if (same == found.end())
            found.append(result);
        else if (result.kind < same->kind)
            *same = result;
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const SearchResult& a, const SearchResult& b) { return a.kind < b.kind; });
    if (found.size() > limit)
        found.resize(limit);
    return found;
}

}   // namespace

QuickFind::QuickFind(FindIndex& index, QWidget* parent) : QFrame(parent), index_(index)
{
    setObjectName(QStringLiteral("QuickFind"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("QuickFindEdit"));
    edit_->setPlaceholderText(QString::fromUtf8(Prompt));
    edit_->setClearButtonEnabled(true);
    results_ = new QListWidget(this);
    results_->setObjectName(QStringLiteral("QuickFindResults"));
    results_->setFocusPolicy(Qt::NoFocus);
    new CutTextTips(*results_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("QuickFindStatus"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(edit_);
    layout->addWidget(results_);
    layout->addWidget(status_);
    dismissal_ = new Dismissal(*this, [this] { dismiss(); });
    secondClick_ = new SecondClickGuard(this);
    connect(edit_, &QLineEdit::textChanged, this, &QuickFind::showResults);
    connect(results_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        secondClick_->arm(lastRelease_);
        choose(item);
    });
    connect(&index_, &FindIndex::textSearchBecameReady, this, [this] {
        showStatus();
        showResults();
    });
    edit_->installEventFilter(this);
    results_->viewport()->installEventFilter(this);
    hide();
}

void QuickFind::open(const QRect& area)
{
    if (!isVisible())
        focusReturn_.note();
    setGeometry(area);
    show();
    raise();
    showStatus();
    edit_->setFocus(Qt::ShortcutFocusReason);
    edit_->selectAll();
    dismissal_->watch();
}

void QuickFind::dismiss()
{
    focusReturn_.giveBack(*this);
    hide();
}

void QuickFind::showResults()
{
    results_->clear();
    QList<SearchResult> found = index_.search(edit_->text(), ResultLimit);
    if (more_)
        found = Merged(std::move(found), more_(edit_->text(), ResultLimit), ResultLimit);
    for (const SearchResult& result : found) {
        auto* item = new QListWidgetItem(ItemText(result), results_);
        item->setData(NumberRole, result.number);
    }
    if (results_->count() > 0)
        results_->setCurrentRow(0);
}

void QuickFind::showStatus()
{
    status_->setText(index_.textSearchReady() ? QString() : QString::fromUtf8(LoadingNote));
    status_->setVisible(!index_.textSearchReady());
}

// The term goes to the window after the box has closed and given the
// keyboard back, so that the window may move it on to the term.
void QuickFind::choose(QListWidgetItem* item)
{
    if (!item)
        return;
    const int number = item->data(NumberRole).toInt();
    dismiss();
    emit chosen(number);
}

int QuickFind::pageOfRows() const
{
    return std::max(1, results_->height() / std::max(1, results_->sizeHintForRow(0)) - 1);
}

// False for a key that is not a move, or when there is nothing to move in:
// the key is the edit's.
bool QuickFind::moveInResults(int key)
{
    int row = results_->currentRow();
    switch (key) {
    case Qt::Key_Up: row -= 1; break;
    case Qt::Key_Down: row += 1; break;
    case Qt::Key_PageUp: row -= pageOfRows(); break;
    case Qt::Key_PageDown: row += pageOfRows(); break;
    default: return false;
    }
    if (results_->count() == 0)
        return false;
    results_->setCurrentRow(std::clamp(row, 0, results_->count() - 1));
    return true;
}

// Enter and the moves in the list from the edit; where a click in the list
// ends, for the guard against the second click of a double click.
bool QuickFind::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == results_->viewport() && event->type() == QEvent::MouseButtonRelease)
        lastRelease_ = static_cast<QMouseEvent*>(event)->globalPosition();
    if (watched != edit_ || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        choose(results_->currentItem());
        return true;
    }
    return moveInResults(key->key());
}
