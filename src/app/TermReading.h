#pragma once
// Reading in the term view beyond the window's design: links between
// terms, back and forward over the terms shown, zoom, find in the page and
// copying. Everything comes through entry points of its own (shortcuts, the
// view's mouse and context menu, links in the page); the window's controls
// and handlers stay as they were.

#include "TermHistory.h"

#include <QObject>

#include <memory>
#include <optional>

class PageFindBar;
class PageZoom;
class TForm1;
class TermLinker;
class TermPageMenu;

class TermReading : public QObject {
public:
    // Gives WebBrowser1 a page of its own: before the window's first page.
    explicit TermReading(TForm1& form);
    ~TermReading() override;

private:
    void addShortcuts();
    void watchMouse();
    void noteShown(int number);
    void showTerm(int number);
    void step(bool backward);
    void copyTerm();
    void updateActions();
    const TermLinker* linker();

    TForm1& form_;
    TermHistory history_;
    std::optional<int> shownTerm_;
    bool stepping_ = false;   // a term shown again by going back or forward
    std::unique_ptr<TermLinker> linker_;
    PageZoom* zoom_ = nullptr;
    PageFindBar* findBar_ = nullptr;
    TermPageMenu* menu_ = nullptr;
};
