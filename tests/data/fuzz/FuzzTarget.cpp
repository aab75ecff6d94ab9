#include "FuzzTarget.h"

#include "DatabaseError.h"
#include "JetDatabase.h"
#include "SelectRunner.h"
#include "SelectStatement.h"

#include <memory>

namespace {

struct Statement {
    const char* sql;
    const char* parameter;
};

const Statement ProgramStatements[] = {
    {"Select * from Article", nullptr},
    {"Select 编号,标题,内容 from Article order by 编号 desc", nullptr},
    {"Select * from Article where 标题 like ?", "%阴阳%"},
    {"Select * from Article where 标题 like ?", "%a[b-d]_%"},
    {"Select * from Article where ClassName like ?", "%0,27,%"},
    {"Select Classid,ClassName,ClassIDPath from Class", nullptr},
};

constexpr int MaxTablesRead = 16;

void run(JetDatabase& database, const QString& sql, const char* parameter)
{
    try {
        std::vector<QString> parameters;
        if (parameter)
            parameters.push_back(QString::fromUtf8(parameter));
        const ResultSet result = runSelect(database, parseSelect(sql), parameters);
        // Every cell, as the window reads them: Memo values are decoded here.
        for (int row = 0; row < result.rowCount; ++row)
            for (int field = 0; field < result.fieldCount(); ++field)
                result.cell(row, field);
    } catch (const DatabaseError&) {
    }
}

} // namespace

void runDatabaseInput(const QByteArray& bytes)
{
    std::unique_ptr<JetDatabase> database;
    try {
        database = std::make_unique<JetDatabase>(JetImage::fromBytes(bytes, QStringLiteral("fuzz input")));
    } catch (const DatabaseError&) {
        return;
    }
    for (const Statement& statement : ProgramStatements)
        run(*database, QString::fromUtf8(statement.sql), statement.parameter);
    const QStringList tables = database->tableNames();
    for (int i = 0; i < tables.size() && i < MaxTablesRead; ++i) {
        QString name = tables[i];
        name.remove(QLatin1Char(']'));
        run(*database, QStringLiteral("Select * from [%1]").arg(name), nullptr);
    }
}
