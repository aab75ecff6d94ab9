// DecryptHexString on a 4 KiB hex text against OpenSSL's DES-ECB decryption
// of the same 2 KiB of cipher bytes. Both include laying out the key schedule.
#include "Unit_DESCrypt.h"

#include <benchmark/benchmark.h>
#include <openssl/des.h>

#include <random>

namespace {

constexpr std::size_t kCipherBytes = 2048;
const std::string kKeyText = "5207319";

std::string randomCipher()
{
    std::mt19937 random(7);
    std::string bytes(kCipherBytes, '\0');
    for (char& c : bytes) c = static_cast<char>(random() | 1);
    return bytes;
}

// Non-zero plain bytes throughout, so that no early cut shortens the work.
std::string nonZeroHexText()
{
    std::string plain(kCipherBytes, 'x');
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>('!' + i % 90);
    ExpandDesKey(BuildDesKey(kKeyText), true);
    static const char* digits = "0123456789ABCDEF";
    std::string hex;
    for (std::size_t offset = 0; offset < plain.size(); offset += 8) {
        std::uint8_t block[8];
        std::copy_n(reinterpret_cast<const std::uint8_t*>(plain.data()) + offset, 8, block);
        DesCryptBlock(block, block);
        for (std::uint8_t b : block) { hex += digits[b >> 4]; hex += digits[b & 0xF]; }
    }
    return hex;
}

void BM_DecryptHexString(benchmark::State& state)
{
    const std::string hex = nonZeroHexText();
    for (auto _ : state) {
        ByteString plain = DecryptHexString(hex, kKeyText);
        benchmark::DoNotOptimize(plain.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kCipherBytes));
}

void BM_OpenSslDesEcbDecrypt(benchmark::State& state)
{
    std::string cipher = randomCipher();
    const DesKey key = BuildDesKey(kKeyText);
    std::string plain(kCipherBytes, '\0');
    for (auto _ : state) {
        DES_cblock keyBlock;
        std::copy(key.begin(), key.end(), keyBlock);
        DES_key_schedule schedule;
        DES_set_key_unchecked(&keyBlock, &schedule);
        for (std::size_t offset = 0; offset < kCipherBytes; offset += 8)
            DES_ecb_encrypt(reinterpret_cast<const_DES_cblock*>(cipher.data() + offset),
                            reinterpret_cast<DES_cblock*>(plain.data() + offset), &schedule, DES_DECRYPT);
        benchmark::DoNotOptimize(plain.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kCipherBytes));
}

}  // namespace

BENCHMARK(BM_DecryptHexString);
BENCHMARK(BM_OpenSslDesEcbDecrypt);

namespace {

// The fixed cost of a call: key schedule, hex decoding of the whole text and
// one block (whose first byte is zero, so deciphering stops there).
void BM_DecryptHexStringOverhead(benchmark::State& state)
{
    std::uint8_t zeroPlain[8] = {};
    ExpandDesKey(BuildDesKey(kKeyText), true);
    DesCryptBlock(zeroPlain, zeroPlain);
    std::string hex = nonZeroHexText();
    static const char* digits = "0123456789ABCDEF";
    for (int i = 0; i < 8; ++i) {
        hex[static_cast<std::size_t>(2 * i)] = digits[zeroPlain[i] >> 4];
        hex[static_cast<std::size_t>(2 * i + 1)] = digits[zeroPlain[i] & 0xF];
    }
    for (auto _ : state) {
        ByteString plain = DecryptHexString(hex, kKeyText);
        benchmark::DoNotOptimize(plain.data());
    }
}

}  // namespace

BENCHMARK(BM_DecryptHexStringOverhead);
