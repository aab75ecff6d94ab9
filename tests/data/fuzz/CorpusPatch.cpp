#include "CorpusPatch.h"

#include <QStringList>

std::optional<CorpusPatch> parsePatch(const QString& text)
{
    CorpusPatch patch;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok = words.size() >= 2;
        if (ok && words[0] == QLatin1String("base")) {
            patch.base = words[1];
        } else if (ok && words[0] == QLatin1String("length")) {
            patch.length = words[1].toLongLong(&ok);
        } else if (ok && words[0] == QLatin1String("set") && words.size() == 3) {
            const qsizetype offset = words[1].toLongLong(&ok);
            patch.edits.emplace_back(offset, QByteArray::fromHex(words[2].toLatin1()));
        } else {
            return std::nullopt;
        }
        if (!ok)
            return std::nullopt;
    }
    if (patch.base.isEmpty())
        return std::nullopt;
    return patch;
}

QByteArray applyPatch(const CorpusPatch& patch, QByteArray base)
{
    if (patch.length)
        base.resize(*patch.length, '\0');
    for (const auto& [offset, bytes] : patch.edits) {
        if (offset + bytes.size() > base.size())
            base.resize(offset + bytes.size(), '\0');
        base.replace(offset, bytes.size(), bytes);
    }
    return base;
}

QString makePatch(const QString& baseName, const QByteArray& base, const QByteArray& input, const QString& comment)
{
    QString text = QStringLiteral("# %1\nbase %2\n").arg(comment, baseName);
    if (input.size() != base.size())
        text += QStringLiteral("length %1\n").arg(input.size());
    for (qsizetype at = 0; at < input.size();) {
        if (at < base.size() && input[at] == base[at]) {
            ++at;
            continue;
        }
        const qsizetype start = at;
        while (at < input.size() && (at >= base.size() || input[at] != base[at]) && at - start < 64)
            ++at;
        text += QStringLiteral("set %1 %2\n").arg(start).arg(QString::fromLatin1(input.mid(start, at - start).toHex()));
    }
    return text;
}
