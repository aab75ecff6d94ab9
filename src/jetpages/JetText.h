#pragma once
// How Jet 4 stores text: UCS-2 little-endian, or the compressed form (FF FE,
// then one byte per character) that Access uses when every character fits
// in one byte; and the sort codes of catalog names in index keys.

#include "JetBytes.h"

#include <string>
#include <string_view>

namespace jet {

// Longest memo text (in characters) that Jet stores compressed.
inline constexpr std::size_t kMaxCompressedMemoChars = 1024;

Bytes EncodeUcs2(std::u16string_view text);

// For messages: the text in UTF-8.
std::string ToUtf8(std::u16string_view text);

// The stored bytes of a value of a column that allows Unicode compression:
// compressed when that is shorter than UCS-2, else UCS-2.
Bytes EncodeCompressibleText(std::u16string_view text);

// True when the General (legacy) sort order gives every character of name a
// single code, so that CatalogNameKey can encode it.
bool IsSimpleCatalogName(std::u16string_view name);

// The text part of an ascending index key for name in the General (legacy)
// sort order: 7F, one code per character, 01 00. Throws for a name that is
// not simple.
Bytes CatalogNameKey(std::u16string_view name);

}   // namespace jet
