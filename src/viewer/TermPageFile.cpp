#include "TermPageFile.h"

#include "TermPage.h"

#include <QSaveFile>

bool WriteTermPage(const QString& path, const QString& title, const QString& plainText)
{
    if (path.size() > MaxPagePathLength)
        return false;
    const QByteArray bytes = TermPageBytes(title, plainText);
    // QSaveFile writes beside the target and renames over it on commit, so a
    // reader never sees half a page.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();   // false, with the temporary file gone, after any failed write
}
