#pragma once
// The note editor under the term view (Ctrl+E): the user's plain-text note on
// the term shown, kept a moment after the last key and when the editor
// closes. While it shows, the view is shorter by its height. Esc or its close
// button closes it and gives the keyboard back where it was; a note that
// could not be kept stays in the editor.

#include "FocusReturn.h"
#include "TermKey.h"

#include <QFrame>
#include <QRect>
#include <QTimer>

class Notes;
class QLabel;
class QPlainTextEdit;

class NotePanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int SaveDelay = 500;   // milliseconds after the last key

    // Lies below `view`, in the view's parent; hidden until opened.
    NotePanel(Notes& notes, QWidget& view);

    // Shows the note on `term`, the editor focused.
    void open(const TermKey& term);
    // The term shown changed: an open editor moves to it, once the note it
    // holds is kept.
    void follow(const TermKey& term);
    // Keeps the note and hides the editor; false (and it stays) when the
    // note could not be kept.
    bool dismiss();
    // Keeps the note now if it changed; false when it could not be kept.
    bool save();

signals:
    // The note on the term `number` was kept.
    void saved(int number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showNote(const TermKey& term);
    void shortenView(bool shorter);

    Notes& notes_;
    QWidget& view_;
    QRect viewPlace_;
    QLabel* title_ = nullptr;
    QPlainTextEdit* editor_ = nullptr;
    QTimer saveTimer_;
    TermKey term_;
    bool changed_ = false;
    FocusReturn focusReturn_;
};
