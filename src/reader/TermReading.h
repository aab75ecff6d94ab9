#pragma once
// Reading in the term view beyond the window's design: links between
// terms, back and forward over the terms shown, zoom, find in the page and
// copying. Everything comes through entry points of its own (shortcuts, the
// view's mouse and context menu, links in the page); the window's controls
// and handlers stay as they were.

#include "TermHistory.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class PageFindBar;
class PageZoom;
class QWebEngineView;
class QWidget;
class TermLinker;
class TermLookup;
class TermPageMenu;

class TermReading : public QObject {
public:
    // Shows a term as a click on its row would; false when it cannot.
    using ShowTerm = std::function<bool(int number)>;

    // Gives the view a page of its own: before the window's first page.
    // Shortcuts act anywhere in `window`.
    TermReading(QWidget& window, QWebEngineView& view, TermLookup& terms, ShowTerm showTerm);
    ~TermReading() override;

    // The window showed the term `number`, however it was chosen.
    void noteShown(int number);
    // The view's context menu, for entries of other features.
    TermPageMenu& menu() { return *menu_; }

private:
    void addShortcuts();
    void watchMouse();
    void showTerm(int number);
    void step(bool backward);
    void copyTerm();
    void updateActions();
    const TermLinker* linker();

    QWidget& window_;
    QWebEngineView& view_;
    TermLookup& terms_;
    ShowTerm showTerm_;
    TermHistory history_;
    std::optional<int> shownTerm_;
    bool stepping_ = false;   // a term shown again by going back or forward
    std::unique_ptr<TermLinker> linker_;
    PageZoom* zoom_ = nullptr;
    PageFindBar* findBar_ = nullptr;
    TermPageMenu* menu_ = nullptr;
};
