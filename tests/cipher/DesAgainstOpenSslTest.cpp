// Our DES against OpenSSL's DES-ECB on many random keys and blocks, and
// DecryptHexString against OpenSSL's decryption of whole random texts.
#include "DesTestSupport.h"

#include <gtest/gtest.h>
#include <openssl/des.h>

#include <random>

namespace {

void openSslCrypt(const DesKey& key, const std::uint8_t in[8], std::uint8_t out[8], bool encrypt)
{
    DES_cblock keyBlock;
    std::copy(key.begin(), key.end(), keyBlock);
    DES_key_schedule schedule;
    DES_set_key_unchecked(&keyBlock, &schedule);
    DES_cblock input, output;
    std::copy(in, in + 8, input);
    DES_ecb_encrypt(&input, &output, &schedule, encrypt ? DES_ENCRYPT : DES_DECRYPT);
    std::copy(output, output + 8, out);
}

}  // namespace

TEST(DesAgainstOpenSsl, RandomKeysAndBlocks)
{
    std::mt19937_64 random(20130120);
    for (int trial = 0; trial < 20000; ++trial) {
        DesKey key;
        std::uint8_t block[8];
        for (auto& byte : key) byte = static_cast<std::uint8_t>(random());
        for (auto& byte : block) byte = static_cast<std::uint8_t>(random());
        const bool encrypt = trial % 2 == 0;
        std::uint8_t ours[8], theirs[8];
        ExpandDesKey(key, encrypt);
        DesCryptBlock(block, ours);
        openSslCrypt(key, block, theirs, encrypt);
        ASSERT_EQ(toHex(ours, 8), toHex(theirs, 8)) << "trial " << trial;
    }
}

TEST(DesAgainstOpenSsl, DecryptHexStringOfRandomTexts)
{
    std::mt19937_64 random(4218880);
    for (int trial = 0; trial < 2000; ++trial) {
        std::string keyText(random() % 12, '\0');
        for (char& c : keyText) c = static_cast<char>(random());
        std::string cipher(random() % 100, '\0');
        for (char& c : cipher) c = static_cast<char>(random());
        const std::string hex = toHex(reinterpret_cast<const std::uint8_t*>(cipher.data()), cipher.size(), trial % 2);

        std::string expected;
        const DesKey key = BuildDesKey(keyText);
        for (std::size_t offset = 0; offset < cipher.size(); offset += 8) {
            std::uint8_t block[8] = {}, plain[8];
            for (std::size_t i = 0; i < 8 && offset + i < cipher.size(); ++i)
                block[i] = static_cast<std::uint8_t>(cipher[offset + i]);
            openSslCrypt(key, block, plain, false);
            expected.append(reinterpret_cast<const char*>(plain), 8);
        }
        expected = expected.substr(0, expected.find('\0'));
        ASSERT_EQ(DecryptHexString(hex, keyText), expected) << "trial " << trial;
    }
}
