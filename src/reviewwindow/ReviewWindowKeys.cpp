// The review window's keys, wherever its focus is: Space or Enter shows the
// answer, 1 to 4 (on the keypad too) grade the card, Esc closes the window.
#include "ReviewWindow.h"

#include "Messages.h"

#include <QKeySequence>
#include <QShortcut>

namespace {

template <class Handler>
void OnKey(ReviewWindow* window, QKeyCombination key, Handler handler)
{
    auto* shortcut = new QShortcut(QKeySequence(key), window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [handler] { RunGuarded(handler); });
}

}   // namespace

void ReviewWindow::createKeys()
{
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        OnKey(this, key, [this] { askAnswer(); });
    for (int i = 0; i < GradeCount; ++i) {
        const auto key = static_cast<Qt::Key>(Qt::Key_1 + i);
        const auto chosen = static_cast<Grade>(i + 1);
        OnKey(this, key, [this, chosen] { grade(chosen); });
        OnKey(this, Qt::KeypadModifier | key, [this, chosen] { grade(chosen); });
    }
    OnKey(this, Qt::Key_Escape, [this] { close(); });
}
