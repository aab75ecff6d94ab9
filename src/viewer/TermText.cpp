#include "TermText.h"

#include "AnsiCodePage.h"
#include "Unit_DESCrypt.h"

QString DecipherTermText(const QString& hexText, const char* keyText)
{
    // Hex text is ASCII: one byte per character.
    const QByteArray hexBytes = hexText.toLatin1();
    const ByteString plain = DecryptHexString(ByteString(hexBytes.constData(), std::size_t(hexBytes.size())), keyText);
    return FromAnsi(QByteArray(plain.data(), qsizetype(plain.size())));
}
