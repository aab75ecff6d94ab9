#include "AnsiCodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <stdexcept>

namespace {

constexpr char CodePage[] = "GBK";

template <class Converter>
Converter Make()
{
    Converter converter(CodePage);
    if (!converter.isValid())
        throw std::runtime_error("this Qt has no GBK (code page 936) converter");
    return converter;
}

}   // namespace

QByteArray ToAnsi(const QString& text)
{
    // Qt's GBK encoder writes "?" for every character outside the code page.
    auto encoder = Make<QStringEncoder>();
    return encoder.encode(text);
}

QString FromAnsi(const QByteArray& bytes)
{
    auto decoder = Make<QStringDecoder>();
    return decoder.decode(bytes);
}
