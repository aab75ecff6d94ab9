#include "HeaderPage.h"

#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace jet {

namespace {

Bytes Rc4KeyStream(const std::array<std::uint8_t, 4>& key, std::size_t length)
{
    std::array<std::uint8_t, 256> state{};
    for (std::size_t i = 0; i < state.size(); ++i)
        state[i] = static_cast<std::uint8_t>(i);
    std::size_t j = 0;
    for (std::size_t i = 0; i < state.size(); ++i) {
        j = (j + state[i] + key[i % key.size()]) & 0xFF;
        std::swap(state[i], state[j]);
    }
    Bytes stream(length);
    std::size_t a = 0;
    std::size_t b = 0;
    for (std::uint8_t& out : stream) {
        a = (a + 1) & 0xFF;
        b = (b + state[a]) & 0xFF;
        std::swap(state[a], state[b]);
        out = state[(state[a] + state[b]) & 0xFF];
    }
    return stream;
}

void PutDouble(std::uint8_t* at, double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    PutU32(at, static_cast<std::uint32_t>(bits));
    PutU32(at + 4, static_cast<std::uint32_t>(bits >> 32));
}

}   // namespace

void ToggleHeaderMask(Page& page)
{
    static const Bytes stream = Rc4KeyStream({0xC7, 0xDA, 0x39, 0x6B}, kMaskedLength);
    for (std::size_t i = 0; i < kMaskedLength; ++i)
        page[kMaskedStart + i] ^= stream[i];
}

Page BuildHeaderPage(double creationDate)
{
    Page page{};
    page[1] = 0x01;
    std::memcpy(&page[0x04], "Standard Jet DB", 15);
    page[0x14] = 0x01;   // Jet 4
    // The start of the masked area is the same in every Jet 4 file.
    const std::uint8_t fixedStart[] = {0x00, 0x01, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,
                                       0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00};
    std::memcpy(&page[0x18], fixedStart, sizeof fixedStart);
    PutU16(&page[0x3C], 1252);   // code page; Jet 4 keeps text in Unicode
    PutU32(&page[0x3E], 0);      // database key 0: pages are not encrypted
    // No password: the password area holds only its mask, the creation day.
    const auto day = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::floor(creationDate)));
    for (std::size_t i = 0; i < 10; ++i)
        PutU32(&page[0x42 + 4 * i], day);
    PutU32(&page[0x6A], 0x261C);   // as the Jet engine writes it
    PutU16(&page[0x6E], 0x0409);   // sort order General, version 0
    PutDouble(&page[0x72], creationDate);
    ToggleHeaderMask(page);

    const std::uint8_t version[] = {0x54, 0x06, 0x00, 0x00, '4', '.', '0', 0x00};
    std::memcpy(&page[0x98], version, sizeof version);
    page[0xE00] = 0x01;
    page[0xE01] = 0x01;
    for (std::size_t at = 0xE02; at < kPageSize; at += 2)
        page[at + 1] = 0x01;
    return page;
}

}   // namespace jet
