#include "TermPageName.h"

#include <QStringView>

namespace {

bool ForbiddenInFileName(QChar character)
{
    return character.unicode() < 32 || QStringView(u"\\/:*?\"<>|").contains(character);
}

bool IsDigitOneToNine(QChar character)
{
    return character >= u'1' && character <= u'9';
}

bool IsReservedDeviceName(QStringView stem)
{
    for (const char16_t* device : {u"CON", u"PRN", u"AUX", u"NUL"})
        if (stem.compare(QStringView(device), Qt::CaseInsensitive) == 0)
            return true;
    if (stem.size() != 4 || !IsDigitOneToNine(stem[3]))
        return false;
    const QStringView prefix = stem.first(3);
    return prefix.compare(u"COM", Qt::CaseInsensitive) == 0 || prefix.compare(u"LPT", Qt::CaseInsensitive) == 0;
}

}   // namespace

QString TermPageName(const QString& title)
{
    QString name = title;
    for (QChar& character : name)
        if (ForbiddenInFileName(character))
            character = u'_';
    const qsizetype dot = name.indexOf(u'.');
    if (IsReservedDeviceName(dot < 0 ? QStringView(name) : QStringView(name).first(dot)))
        name.prepend(u'_');
    return name + QStringLiteral(".htm");
}
