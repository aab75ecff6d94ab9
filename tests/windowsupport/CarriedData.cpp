#include "CarriedData.h"

#include "AdoQuery.h"

#include <QFile>

const std::vector<CarriedTerm>& CarriedTerms()
{
    static const std::vector<CarriedTerm> terms = [] {
        AdoConnection connection;
        connection.setConnectionString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") +
                                       QStringLiteral(DATABASE_IMAGE) + QStringLiteral(";Persist Security Info=False"));
        AdoQuery query(connection);
        query.setSql(QStringLiteral("Select 编号,标题,ClassName from Article"));
        query.open();
        std::vector<CarriedTerm> read;
        for (int row = 0; row < query.recordCount(); ++row)
            read.push_back({query.text(row, 0).toInt(), query.text(row, 1), query.text(row, 2)});
        return read;
    }();
    return terms;
}

int CarriedTermCount()
{
    return int(CarriedTerms().size());
}

std::vector<std::pair<QString, QString>> CategorySource()
{
    QFile file(QStringLiteral(CATEGORY_SOURCE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<std::pair<QString, QString>> categories;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype line = 1; line < lines.size(); ++line) {   // after the header
        const QStringList fields = QString::fromUtf8(lines[line]).trimmed().split(u'\t');
        if (fields.size() >= 5)
            categories.emplace_back(fields[1], fields[4]);
    }
    return categories;
}
