#include "Unit1.h"

#include "Messages.h"
#include "ReviewOpener.h"
#include "TermLookup.h"
#include "TermReading.h"
#include "UserStore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWebEngineView>

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QWidget(parent), termLookup_(std::make_unique<TermLookup>(ADOConnection1))
{
    CreateControls();
    CreateComponents();
    SizeLabelsToText();
    SetTabOrder();
    WebBrowser1->installEventFilter(this);
    BindHandlers();
    PrepareCategoryList();
    CreateQuickFind();
    CreateReview();
    PlaceOnScreen();
    PrepareReading();
    Form1 = this;
    FormCreate();
    // The wheel hook is the last step of a start-up that went through; a
    // window that recovers closes soon and keeps nothing of the user's.
    if (OldGridWnd) {
        StartFindIndex();
        CreateShelf();
    }
}

TForm1::~TForm1()
{
    // The review window goes before the store and the term lookup it uses.
    delete reviewOpener_;
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A window that is closed again (a late timer tick) has nothing left to do.
    if (!closed_) {
        closed_ = true;
        RunGuarded([this] { FormClose(); });
    }
    event->accept();
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Enter that no control took starts the default button, as in a dialog.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter) {
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // The browser makes its view widget only when it first shows, and again
    // when a page needs a new one; that widget joins the focus chain at its
    // end: put the design's order back, and the focus where it was.
    if (watched == WebBrowser1 && event->type() == QEvent::ChildAdded) {
        const QWidget* focus = QApplication::focusWidget();
        const bool browserFocused = focus && (focus == WebBrowser1 || WebBrowser1->isAncestorOf(focus));
        QTimer::singleShot(0, this, [this, browserFocused] {
            SetTabOrder();
            if (browserFocused)
                WebBrowser1->setFocus(Qt::OtherFocusReason);
        });
    }
    return QWidget::eventFilter(watched, event);
}
