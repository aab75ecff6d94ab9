#include "BuiltSeed.h"

#ifdef QORVANI_HAVE_JET_WRITER
#include "BuiltDatabase.h"

QByteArray builtSeedDatabase()
{
    std::vector<ArticleRow> articles;
    for (int number = 1; number <= 40; ++number)
        articles.push_back({number, QStringLiteral("阴阳%1").arg(number), QString(number * 97 % 3000, QLatin1Char('A')),
                            41294.0 + number, QStringLiteral("0,27,%1,").arg(28 + number % 3)});
    articles.push_back({41, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    articles.push_back({42, QStringLiteral("长文"), QString(20000, QLatin1Char('9')), 41300.5, QStringLiteral("0,27,30,")});
    return buildDatabase(articles, {{27, QStringLiteral("中医术语"), 0, "0,27,"},
                                    {28, QStringLiteral("阴阳五行"), 27, "0,27,28,"},
                                    {29, std::nullopt, 27, std::nullopt}});
}
#else
QByteArray builtSeedDatabase()
{
    return {};
}
#endif
