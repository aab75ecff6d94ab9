#include "ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString DatabaseFilePath()
{
    return ProgramFolder() + QStringLiteral("/data.mdb");
}

QString TempFolderPath()
{
    return ProgramFolder() + QStringLiteral("/Temp");
}

bool DeleteFolder(const QString& path)
{
    QDir folder(path);
    return folder.exists() && folder.removeRecursively();
}
