#include "TermSource.h"

#include <QDir>
#include <QFile>

std::vector<TermRow> readTermRows(const QString& folder, QStringList& problems)
{
    std::vector<TermRow> rows;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({"*.tsv"}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            problems << name + ": cannot be read";
            continue;
        }
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        if (lines.value(0) != QStringLiteral("编号\t标题\tEditdate\t内容"))
            problems << name + ":1: header";
        for (int i = 1; i < lines.size(); ++i) {
            const QStringList fields = lines[i].split('\t');
            if (fields.size() != 4) {
                problems << QStringLiteral("%1:%2: %3 fields").arg(name).arg(i + 1).arg(fields.size());
                continue;
            }
            rows.push_back({name, i + 1, QFileInfo(name).baseName().toInt(), fields[0].toInt(), fields[1],
                            fields[2], fields[3]});
        }
    }
    return rows;
}
