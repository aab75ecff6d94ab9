#pragma once
// Han characters in a title: each has one syllable in the title's reading;
// punctuation, digits and Latin letters have none.

#include <QList>
#include <QString>
#include <QStringView>

bool IsHan(char32_t codePoint);

int HanCount(const QString& title);

// Where each Han character of the text begins, in UTF-16 units.
QList<qsizetype> HanPositions(QStringView text);

struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};

// The part of the title from its firstHan-th Han character (from 0) to the
// end of the count Han characters that follow; an empty span when the title
// has fewer.
TextSpan HanSpan(QStringView title, qsizetype firstHan, qsizetype count);
