// Beyond the design: the review window (Ctrl+R) over the user's store, one
// at a time, its answers shown as a click on the term's row deciphers them.
#include "Unit1.h"

#include "Messages.h"
#include "ReviewOpener.h"
#include "Shelf.h"

#include <QShortcut>

void TForm1::CreateReview()
{
    reviewOpener_ = new ReviewOpener(*this, Terms(), ADOConnection1, [this]() -> UserStore& { return shelf_->store(); });
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &TForm1::OpenReview);
}

// A window that recovers from a failed start-up closes soon and opens
// nothing; the review shares the one store the shelf opened.
void TForm1::OpenReview()
{
    if (OldGridWnd && shelf_)
        RunGuarded([this] { reviewOpener_->open(); });
}
