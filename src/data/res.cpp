#include "res.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

// The entry of `folder` whose name equals `name` without regard to case.
QString findEntry(const QString& folder, const QString& name)
{
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + QLatin1Char('/') + entry;
    return {};
}

} // namespace

void ExtractResourceToFile(const QString& name, const QString& type, const QString& path)
{
    const QString folder = type.isEmpty() ? QString() : findEntry(QStringLiteral(":"), type);
    const QString resourcePath = folder.isEmpty() || name.isEmpty() ? QString() : findEntry(folder, name);
    QFile resource(resourcePath);
    if (resourcePath.isEmpty() || !resource.open(QIODevice::ReadOnly))
        throw ResourceError(QStringLiteral("The resource %1 of type %2 was not found.").arg(name, type));
    const QByteArray bytes = resource.readAll();

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ResourceError(QStringLiteral("Cannot create the file '%1': %2.").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw ResourceError(QStringLiteral("Cannot write the file '%1': %2.").arg(path, file.errorString()));
}
