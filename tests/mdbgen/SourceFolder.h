#pragma once
// A term source written into a temporary folder, for running mdbgen on.

#include <QTemporaryDir>
#include <QString>

#include <map>

class SourceFolder {
public:
    // The 16 categories of the real source and no term files.
    SourceFolder();

    void WriteCategories(const QString& content);
    // Writes terms/<name> with the header line followed by lines.
    void WriteTerms(const QString& name, const QString& lines);
    void WriteFile(const QString& relativePath, const QByteArray& bytes);

    QString DataDir() const { return folder_.path() + QStringLiteral("/data"); }
    QString ImagePath() const { return folder_.path() + QStringLiteral("/out/data.mdb"); }
    QString Path(const QString& name) const { return folder_.path() + u'/' + name; }

    static QString RealCategories();

private:
    QTemporaryDir folder_;
};
