#include "Gbk.h"

#include <QStringEncoder>

#include <stdexcept>

namespace mdbgen {

namespace {

QStringEncoder GbkEncoder()
{
    QStringEncoder encoder("GBK");
    if (!encoder.isValid())
        throw std::runtime_error("this Qt has no GBK (code page 936) converter");
    return encoder;
}

bool Encodes(QStringView text)
{
    QStringEncoder encoder = GbkEncoder();
    const QByteArray bytes = encoder.encode(text);
    return !encoder.hasError();
}

}   // namespace

std::optional<OutsideGbk> FirstCharacterOutsideGbk(const QString& text)
{
    if (Encodes(text))
        return std::nullopt;
    qsizetype character = 0;
    for (qsizetype at = 0; at < text.size(); ++character) {
        const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        if (!Encodes(QStringView(text).mid(at, length))) {
            const char32_t codePoint = pair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
            return OutsideGbk{character, codePoint};
        }
        at += length;
    }
    return std::nullopt;
}

QByteArray ToGbk(const QString& text)
{
    QStringEncoder encoder = GbkEncoder();
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        throw std::invalid_argument("text outside code page 936");
    return bytes;
}

}   // namespace mdbgen
