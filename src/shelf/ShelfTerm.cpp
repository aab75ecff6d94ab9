// The term shown and what the user keeps of it: the history's entry, the
// mark, the note, and the page served with them; and the terms the store
// names, after a data update.
#include "Shelf.h"

#include "BringToFront.h"
#include "BrowserNavigation.h"
#include "FavouritesBox.h"
#include "HistoryBox.h"
#include "Messages.h"
#include "NotePanel.h"
#include "ProgramFiles.h"
#include "TermLookup.h"
#include "TermPageMarks.h"
#include "TermPageName.h"
#include "TermRematch.h"

#include <QAction>
#include <QFileInfo>
#include <QWebEngineView>

namespace {

const QString MarkText = QStringLiteral("收藏本词条");
const QString UnmarkText = QStringLiteral("取消收藏");

QString CanonicalPath(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

}   // namespace

// After a data update that renumbered the terms, the store's rows follow
// their titles.
void Shelf::rematchTerms()
{
    if (!store_.isWritable())
        return;
    QList<TermKey> terms;
    try {
        for (const auto& [number, title] : places_.terms.titles())
            terms.append({number, title});
    } catch (const DatabaseError&) {
        return;
    }
    if (RematchNeeded(store_, terms))
        RematchTerms(store_, terms);
}

void Shelf::noteShown(int number)
{
    std::optional<TermLookup::Term> term;
    try {
        term = places_.terms.byNumber(number);
    } catch (const DatabaseError&) {
    }
    if (!term)
        return;
    shown_ = TermKey{number, term->title};
    shownPage_ = TempFolderPath() + u'/' + TermPageName(term->title);
    pageTerms_.insert(CanonicalPath(shownPage_), *shown_);
    history_.record(*shown_);
    notePanel_->follow(*shown_);
    historyBox_->refresh();
    updateActions();
}

void Shelf::toggleFavourite()
{
    if (!shown_)
        return;
    favourites_.toggle(*shown_);
    favouritesBox_->refresh();
    showMarksAgain();
}

// The editor lies under the page: the page's tab comes to the front first.
void Shelf::openNote()
{
    if (!shown_)
        return;
    BringToFront(places_.view);
    notePanel_->open(*shown_);
}

void Shelf::showChosen(int number)
{
    RunGuarded([&] { places_.showTerm(number); });
}

// The page shown is served again with the marks as they are now, when it is
// the page of the term shown (and of `number`, when given).
void Shelf::showMarksAgain(std::optional<int> number)
{
    updateActions();
    if (!shown_ || (number && *number != shown_->number) || RequestedAddress(places_.view) != shownPage_)
        return;
    places_.view.reload();
}

void Shelf::updateActions()
{
    const bool marked = shown_ && favourites_.contains(shown_->number);
    favouriteAction_->setText(marked ? UnmarkText : MarkText);
    favouriteAction_->setEnabled(shown_.has_value());
    noteAction_->setEnabled(shown_.has_value());
}

QByteArray Shelf::withMarks(const QString& pagePath, const QByteArray& page)
{
    const auto term = pageTerms_.constFind(CanonicalPath(pagePath));
    if (term == pageTerms_.constEnd())
        return page;
    return WithUserMarks(page, {favourites_.contains(term->number), notes_.text(term->number)});
}

QList<SearchResult> Shelf::notesFound(const QString& input, int limit) const
{
    QList<SearchResult> found;
    for (const NoteHit& hit : notes_.search(input, limit)) {
        // One line in the list: line breaks as spaces, the hit where it was.
        QString snippet = hit.snippet;
        snippet.replace(u'\n', u' ').replace(u'\r', u' ');
        found.append({hit.term.number, hit.term.title, MatchKind::Note, snippet, hit.hitStart, hit.hitLength});
    }
    return found;
}
