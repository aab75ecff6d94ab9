#pragma once
// DES (FIPS 46-3) in electronic codebook mode over hex-encoded term texts.
// One key schedule for the whole program: ExpandDesKey writes it and
// DesCryptBlock reads it, so the routines are not reentrant.

#include <array>
#include <cstdint>
#include <string>

using ByteString = std::string;                 // counted bytes; may hold zero bytes
using DesKey = std::array<std::uint8_t, 8>;

// Deciphers hexText under keyText; the result ends before the first zero byte.
// Gives an empty result for an empty text or any byte that is not a hex digit.
ByteString DecryptHexString(const ByteString& hexText, const ByteString& keyText);
// Folds a key text of any length into 8 bytes: byte i of the text (from 1) is
// added to key byte i mod 8, wrapping at 256.
DesKey BuildDesKey(const ByteString& keyText);
// Lays the sixteen subkeys of key out for encryption or decryption.
void ExpandDesKey(const DesKey& key, bool encrypt);
void DesCryptBlock(const std::uint8_t input[8], std::uint8_t output[8]);   // input may equal output
