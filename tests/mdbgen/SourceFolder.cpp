#include "SourceFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

SourceFolder::SourceFolder()
{
    if (!folder_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    QDir(folder_.path()).mkpath(QStringLiteral("data/terms"));
    WriteCategories(RealCategories());
}

QString SourceFolder::RealCategories()
{
    QFile file(QStringLiteral(QORVANI_DATA_DIR "/categories.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read data/categories.tsv");
    return QString::fromUtf8(file.readAll());
}

void SourceFolder::WriteCategories(const QString& content)
{
    WriteFile(QStringLiteral("data/categories.tsv"), content.toUtf8());
}

void SourceFolder::WriteTerms(const QString& name, const QString& lines)
{
    WriteFile(QStringLiteral("data/terms/") + name, (QStringLiteral("编号\t标题\tEditdate\t内容\n") + lines).toUtf8());
}

void SourceFolder::WriteFile(const QString& relativePath, const QByteArray& bytes)
{
    const QString path = folder_.path() + u'/' + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}
