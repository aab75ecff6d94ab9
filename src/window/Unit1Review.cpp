// Beyond the design: the review window (Ctrl+R) over the user's store that
// the shelf keeps, one at a time, its answers deciphered as a click on the
// term's row deciphers them. Made, like the shelf, only after a start-up
// that went through.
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

void TForm1::OpenReview()
{
    if (reviewOpener_)
        RunGuarded([this] { reviewOpener_->open(); });
}
