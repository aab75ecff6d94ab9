#pragma once
// What the user keeps, in the window: favourites, history and notes in the
// user's store, reached through entry points of their own. Ctrl+D and the
// page's context menu mark the term shown or take its mark off; Ctrl+Shift+D
// opens the 收藏夹 box and Ctrl+H the 历史 box over the term list; Ctrl+E
// opens the note editor under the page. Every term shown is recorded in the
// history; the page shows its mark and note (added as it is served, never
// in its file); quick find also finds the notes. A store that fails is told
// once in a message and the dictionary goes on.

#include "Favourites.h"
#include "History.h"
#include "Notes.h"
#include "SearchResult.h"
#include "TitleReadings.h"
#include "UserStore.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class AdoConnection;
class FavouritesBox;
class HistoryBox;
class KeptTermDetails;
class NotePanel;
class QAction;
class QuickFind;
class QWebEngineView;
class QWidget;
class ShelfBox;
class TermLookup;
class TermPageMenu;

// The parts of the window the shelf works with.
struct ShelfPlaces {
    QWidget& window;
    QWebEngineView& view;
    TermLookup& terms;
    AdoConnection& connection;
    TermPageMenu& pageMenu;
    QuickFind& quickFind;
    // Brings the term list to the front and gives its place in the window.
    std::function<QRect()> listArea;
    // Shows a term as a click on its row would; false when it cannot.
    std::function<bool(int number)> showTerm;
};

class Shelf : public QObject {
public:
    // Opens the store at `storePath`.
    explicit Shelf(const ShelfPlaces& places, const QString& storePath = UserStore::defaultPath());
    ~Shelf() override;

    // The window showed the term `number`, however it was chosen.
    void noteShown(int number);

    UserStore& store() { return store_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openStore(const QString& path);
    void tell(const QString& message);
    void addActions();
    void makeBoxes();
    void exportFavourites();
    void importFavourites();
    void rematchTerms();
    void toggleFavourite();
    void openBox(ShelfBox& box, ShelfBox& other);
    void openNote();
    void showChosen(int number);
    void showMarksAgain(std::optional<int> number = std::nullopt);
    void updateActions();
    QByteArray withMarks(const QString& pagePath, const QByteArray& page);
    QList<SearchResult> notesFound(const QString& input, int limit) const;

    ShelfPlaces places_;
    UserStore store_;
    Favourites favourites_{store_};
    History history_{store_};
    Notes notes_{store_};
    TitleReadings readings_;
    std::unique_ptr<KeptTermDetails> details_;
    std::optional<TermKey> shown_;
    QString shownPage_;                  // the page file of the term shown, as navigated to
    QHash<QString, TermKey> pageTerms_;  // the terms of the pages shown, by canonical path
    QAction* favouriteAction_ = nullptr;
    QAction* noteAction_ = nullptr;
    QPointer<FavouritesBox> favouritesBox_;
    QPointer<HistoryBox> historyBox_;
    QPointer<NotePanel> notePanel_;
};
