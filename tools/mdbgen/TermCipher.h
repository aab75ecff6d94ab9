#pragma once
// How a term's text is stored in 内容: its GBK bytes, zero bytes up to a
// multiple of 8, DES in electronic codebook mode under the key folded from
// the key text, written as upper-case hex digits.

#include <QByteArray>

#include <string>

namespace mdbgen {

std::string EncipherTermText(const QByteArray& gbkText, const std::string& keyText);

}   // namespace mdbgen
