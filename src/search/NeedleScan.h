#pragma once
// Finding a needle again and again in one long text, going forward.
//
// QStringView::indexOf hashes every character it passes, and its
// case-insensitive search folds every one; here the first character of the
// needle (each of its cases) is looked for with Qt's vectorized character
// search, and only there is the rest compared. The next place of each case
// is kept, so that a case that is rare in the text is not looked for again
// at every hit of another.

#include <QStringView>

#include <array>

class NeedleScan {
public:
    NeedleScan(QStringView text, QStringView needle, Qt::CaseSensitivity sensitivity);

    // The first place of the needle at or after `from`, or -1. `from` must
    // not go back between calls.
    qsizetype next(qsizetype from);

private:
    qsizetype nextFirstCharacter(qsizetype from);

    QStringView text_;
    QStringView needle_;
    Qt::CaseSensitivity sensitivity_;
    std::array<QChar, 3> firsts_{};     // the first character in each of its cases
    std::array<qsizetype, 3> nextAt_{};   // where each was seen next; -1: no more
    qsizetype firstCount_ = 0;
};
