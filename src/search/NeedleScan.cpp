#include "NeedleScan.h"

#include <algorithm>

NeedleScan::NeedleScan(QStringView text, QStringView needle, Qt::CaseSensitivity sensitivity)
    : text_(text)
    , needle_(needle)
    , sensitivity_(sensitivity)
{
    const QChar first = needle.front();
    const std::array<QChar, 3> cases = {first, first.toLower(), first.toUpper()};
    for (const QChar variant : cases) {
        const auto known = firsts_.begin() + firstCount_;
        if (std::find(firsts_.begin(), known, variant) == known &&
            (firstCount_ == 0 || sensitivity == Qt::CaseInsensitive))
            firsts_[static_cast<std::size_t>(firstCount_++)] = variant;
    }
    for (qsizetype i = 0; i < firstCount_; ++i)
        nextAt_[static_cast<std::size_t>(i)] = text_.indexOf(firsts_[static_cast<std::size_t>(i)]);
}

qsizetype NeedleScan::next(qsizetype from)
{
    const QStringView rest = needle_.sliced(1);
    for (qsizetype at = nextFirstCharacter(from); at >= 0; at = nextFirstCharacter(at + 1))
        if (text_.sliced(at + 1).startsWith(rest, sensitivity_))
            return at;
    return -1;
}

qsizetype NeedleScan::nextFirstCharacter(qsizetype from)
{
    qsizetype nearest = -1;
    for (qsizetype i = 0; i < firstCount_; ++i) {
        qsizetype& at = nextAt_[static_cast<std::size_t>(i)];
        if (at >= 0 && at < from)
            at = from < text_.size() ? text_.indexOf(firsts_[static_cast<std::size_t>(i)], from) : -1;
        if (at >= 0 && (nearest < 0 || at < nearest))
            nearest = at;
    }
    return nearest;
}
