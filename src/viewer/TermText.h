#pragma once
// A term's plain text from its stored hex text: the hex as bytes, deciphered
// under the key text, read back from GBK. Never fails: anything that is no
// hex text gives an empty text.

#include <QString>

QString DecipherTermText(const QString& hexText, const char* keyText);
