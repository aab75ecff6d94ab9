#include "ConnectionString.h"

#include "DatabaseError.h"

#include <QMap>

namespace {

const QString JetProvider = QStringLiteral("Microsoft.Jet.OLEDB.4.0");

[[noreturn]] void refuse(const QString& connectionString, const QString& why)
{
    throw DatabaseError(QStringLiteral("Invalid connection string \"%1\": %2.").arg(connectionString, why));
}

// Splits "key=value;key=value" into its pairs; a value may be quoted with
// double or single quotes to hold a semicolon. Keys are lower-cased, later
// pairs replace earlier ones.
QMap<QString, QString> splitProperties(const QString& text)
{
    QMap<QString, QString> properties;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype equals = text.indexOf(QLatin1Char('='), at);
        const qsizetype semicolon = text.indexOf(QLatin1Char(';'), at);
        if (equals < 0 || (semicolon >= 0 && semicolon < equals)) {
            if (!text.mid(at, semicolon < 0 ? -1 : semicolon - at).trimmed().isEmpty())
                refuse(text, QStringLiteral("\"%1\" is not of the form key=value").arg(text.mid(at, semicolon < 0 ? -1 : semicolon - at).trimmed()));
            at = semicolon < 0 ? text.size() : semicolon + 1;
            continue;
        }
        const QString key = text.mid(at, equals - at).trimmed().toLower();
        qsizetype valueStart = equals + 1;
        while (valueStart < text.size() && text.at(valueStart).isSpace())
            ++valueStart;
        QString value;
        if (valueStart < text.size() && (text.at(valueStart) == QLatin1Char('"') || text.at(valueStart) == QLatin1Char('\''))) {
            const qsizetype close = text.indexOf(text.at(valueStart), valueStart + 1);
            if (close < 0)
                refuse(text, QStringLiteral("the value of \"%1\" has no closing quote").arg(key));
            value = text.mid(valueStart + 1, close - valueStart - 1);
            const qsizetype end = text.indexOf(QLatin1Char(';'), close);
            if (!text.mid(close + 1, end < 0 ? -1 : end - close - 1).trimmed().isEmpty())
                refuse(text, QStringLiteral("text follows the quoted value of \"%1\"").arg(key));
            at = end < 0 ? text.size() : end + 1;
        } else {
            const qsizetype end = text.indexOf(QLatin1Char(';'), valueStart);
            value = text.mid(valueStart, end < 0 ? -1 : end - valueStart).trimmed();
            at = end < 0 ? text.size() : end + 1;
        }
        if (key.isEmpty())
            refuse(text, QStringLiteral("a property has no name"));
        properties.insert(key, value);
    }
    return properties;
}

} // namespace

QString dataSourceOf(const QString& connectionString)
{
    const auto properties = splitProperties(connectionString);
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        const QString& key = it.key();
        if (key == QLatin1String("password") || key == QLatin1String("jet oledb:database password")) {
            if (!it.value().isEmpty())
                refuse(connectionString, QStringLiteral("passwords are not supported"));
        } else if (key != QLatin1String("provider") && key != QLatin1String("data source")
                   && key != QLatin1String("persist security info") && key != QLatin1String("user id")
                   && key != QLatin1String("mode")) {
            refuse(connectionString, QStringLiteral("the property \"%1\" is not supported").arg(key));
        }
    }
    const QString provider = properties.value(QStringLiteral("provider"));
    if (provider.compare(JetProvider, Qt::CaseInsensitive) != 0)
        refuse(connectionString, provider.isEmpty() ? QStringLiteral("no Provider is given")
                                                    : QStringLiteral("the provider \"%1\" is not %2").arg(provider, JetProvider));
    const QString path = properties.value(QStringLiteral("data source"));
    if (path.isEmpty())
        refuse(connectionString, QStringLiteral("no Data Source is given"));
    return path;
}
