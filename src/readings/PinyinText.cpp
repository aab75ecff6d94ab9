#include "PinyinText.h"

namespace {

constexpr char16_t CombiningDiaeresis = u'\u0308';

bool IsToneNumber(QChar character)
{
    return character >= u'1' && character <= u'5';
}

bool IsSyllableSeparator(QChar character)
{
    return character.isSpace() || character == u'\'' || character == u'\u2019';
}

// Decomposed, "ü" is "u" followed by a diaeresis, and a tone mark is one more
// combining mark: the diaeresis turns the u into v, the other marks go.
QString Toneless(const QString& text)
{
    QString letters;
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    letters.reserve(decomposed.size());
    for (const QChar character : decomposed) {
        if (character == CombiningDiaeresis && letters.endsWith(u'u'))
            letters.back() = u'v';
        else if (!character.isMark())
            letters.append(character.toLower());
    }
    return letters;
}

}   // namespace

QStringList ReadingSyllables(const QString& reading)
{
    QStringList syllables = reading.simplified().split(u' ', Qt::SkipEmptyParts);
    for (QString& syllable : syllables)
        syllable = Toneless(syllable);
    return syllables;
}

QString PinyinQueryLetters(const QString& input)
{
    QString letters;
    for (const QChar character : Toneless(input)) {
        if (character >= u'a' && character <= u'z')
            letters.append(character);
        else if (!IsToneNumber(character) && !IsSyllableSeparator(character))
            return {};
    }
    return letters;
}
