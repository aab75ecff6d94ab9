// Beyond the design: the quick find box (Ctrl+K) over the term list. A term
// chosen there is shown as a click on its row would show it; the term list
// and the status bar stay as they are.
#include "Unit1.h"

#include "ClickableControls.h"
#include "FindIndex.h"
#include "Messages.h"
#include "QuickFind.h"

#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

namespace {

constexpr int QuickFindWidth = 380;
const char* const SearchBoxTip = "按 Ctrl+K 快速查找：拼音、简繁、全文";

}   // namespace

void TForm1::CreateQuickFind()
{
    findIndex_ = new FindIndex(this);
    quickFind_ = new QuickFind(*findIndex_, this);
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &TForm1::OpenQuickFind);
    connect(quickFind_, &QuickFind::chosen, this, [this](int number) { RunGuarded([&] { ShowTermByNumber(number); }); });
    searchkeyword->setToolTip(QString::fromUtf8(SearchBoxTip));
}

// After a start-up that went through: the titles now, the texts a little at a time.
void TForm1::StartFindIndex()
{
    QTimer::singleShot(0, this, [this] { RunGuarded([this] { findIndex_->build(Terms()); }); });
}

// The box lies over the term list: 信息管理 comes to the front first.
void TForm1::OpenQuickFind()
{
    const QRect grid = TermListArea();
    quickFind_->open(QRect(grid.topLeft(), QSize(std::min(QuickFindWidth, width() - grid.left()), grid.height())));
}

QRect TForm1::TermListArea()
{
    PageControl1->setCurrentWidget(TabSheet1);
    return {DBGrid1->mapTo(this, QPoint(0, 0)), DBGrid1->size()};
}
