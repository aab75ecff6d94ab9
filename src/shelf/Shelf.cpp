/*
 * Builds and joins the parts of the shelf: the store, the actions, the two boxes, the note editor,
 * and the hooks into served pages and quick find. Actions and box signals arrive here and are
 * passed to the part concerned; after a change the marks on the page are shown again. The boxes
 * and the editor hold references to members of this object, so those members must outlive them.
 * Messages about the store are put off to the event loop.
 */
#include "Shelf.h"

#include "FavouritesBox.h"
#include "FavouritesFiles.h"
#include "HistoryBox.h"
#include "KeptTermDetails.h"
#include "Messages.h"
#include "NotePanel.h"
#include "QuickFind.h"
#include "TermPageMenu.h"
#include "TermPageScheme.h"

#include <QAction>
#include <QEvent>
#include <QTimer>
#include <QWebEngineView>

namespace {

// A shortcut anywhere in the window.
QAction* AddWindowAction(QWidget& window, const QString& text, const QKeySequence& keys)
{
    auto* action = new QAction(text, &window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    // The shortcut works only once the action belongs to a widget of the window; being its parent
    // is not enough.
    window.addAction(action);
    return action;
}

}   // namespace

Shelf::Shelf(const ShelfPlaces& places, const QString& storePath) : QObject(&places.window), places_(places)
{
    details_ = std::make_unique<KeptTermDetails>(places.terms, places.connection, readings_);
    // The actions and boxes made next work on the store, so it is opened first.
    openStore(storePath);
    addActions();
    makeBoxes();
    MarkServedTermPages([this](const QString& pagePath, const QByteArray& page) { return withMarks(pagePath, page); });
    places.quickFind.addResults([this](const QString& input, int limit) { return notesFound(input, limit); });
    places.window.installEventFilter(this);
    // Runs when the event loop is next reached, after the constructor has returned.
    QTimer::singleShot(0, this, &Shelf::rematchTerms);
}

// The boxes lie in the window, which deletes them after the shelf; the
// editor lies in the page's group, which goes before.
Shelf::~Shelf()
{
    // The handler set in the constructor captures this object, so it is taken away before anything
    // is torn down.
    MarkServedTermPages({});
    // They refer to favourites_, history_ and readings_, which are destroyed after this body. If
    // the window has already deleted a box, its QPointer is null and the delete does nothing.
    delete favouritesBox_.data();
    delete historyBox_.data();
}

// The message of a store that failed comes once the window shows, and a
// later one after the action that failed has ended.
void Shelf::openStore(const QString& path)
{
    store_.setNoticeHandler([this](const QString& message) { tell(message); });
    if (const QString message = store_.open(path); !message.isEmpty())
        tell(message);
}

void Shelf::tell(const QString& message)
{
    // The text is copied into the lambda, which outlives the caller's string; with this object as
    // context the call is dropped if the shelf goes first.
    QTimer::singleShot(0, this, [message] { ShowMessage(message); });
}

void Shelf::addActions()
{
    QWidget& window = places_.window;
    // Its text follows the term shown (updateActions).
    favouriteAction_ = AddWindowAction(window, QString(), QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(favouriteAction_, &QAction::triggered, this, [this] { RunGuarded([this] { toggleFavourite(); }); });
    places_.pageMenu.addEntries({favouriteAction_});
    noteAction_ = AddWindowAction(window, QStringLiteral("笔记"), QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(noteAction_, &QAction::triggered, this, [this] { RunGuarded([this] { openNote(); }); });
    // The boxes do not exist yet when this is connected; the lambdas read the pointers only when
    // triggered.
    connect(AddWindowAction(window, QStringLiteral("收藏夹"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)),
            &QAction::triggered, this, [this] { openBox(*favouritesBox_, *historyBox_); });
    connect(AddWindowAction(window, QStringLiteral("历史"), QKeySequence(Qt::CTRL | Qt::Key_H)), &QAction::triggered,
            this, [this] { openBox(*historyBox_, *favouritesBox_); });
    updateActions();
}

void Shelf::makeBoxes()
{
    favouritesBox_ = new FavouritesBox(favourites_, readings_, &places_.window);
    historyBox_ = new HistoryBox(history_, readings_, &places_.window);
    notePanel_ = new NotePanel(notes_, places_.view);
    // The casts give both pointers one type, which the braced list needs.
    for (ShelfBox* box : {static_cast<ShelfBox*>(favouritesBox_), static_cast<ShelfBox*>(historyBox_)})
        connect(box, &ShelfBox::chosen, this, &Shelf::showChosen);
    connect(favouritesBox_, &FavouritesBox::changed, this, [this] { showMarksAgain(); });
    connect(favouritesBox_, &FavouritesBox::exportAsked, this, [this] { RunGuarded([this] { exportFavourites(); }); });
    connect(favouritesBox_, &FavouritesBox::importAsked, this, [this] { RunGuarded([this] { importFavourites(); }); });
    connect(notePanel_, &NotePanel::saved, this, [this](int number) { showMarksAgain(number); });
}

void Shelf::exportFavourites()
{
    // The lookup is a callback, so the dictionary is read only if the export asks for details.
    ExportFavouritesFile(favouritesBox_, favourites_, notes_,
                         [this](const TermKey& term) { return details_->details(term); });
}

void Shelf::importFavourites()
{
    // False also covers a cancelled chooser; nothing is redrawn then.
    if (!ImportFavouritesFile(favouritesBox_, store_, [this](const QString& title) { return details_->numberOf(title); }))
        return;
    favouritesBox_->refresh();
    showMarksAgain();
}

// The boxes share their place: one closes as the other opens.
void Shelf::openBox(ShelfBox& box, ShelfBox& other)
{
    // The other box goes first so that it gives the keyboard back before open() notes where it
    // was. In the reverse order, Ctrl+H over an open 收藏夹 would note that box's filter line, which
    // is about to be hidden.
    if (other.isVisible())
        other.dismiss();
    box.open(places_.listArea());
}

// A note being written is kept before the window closes.
bool Shelf::eventFilter(QObject* watched, QEvent* event)
{
    // The panel may have been deleted with its parent by now, which the QPointer shows as null.
    // The event is passed on, so the close takes its normal course.
    if (watched == &places_.window && event->type() == QEvent::Close && notePanel_)
        notePanel_->save();
    return QObject::eventFilter(watched, event);
}
