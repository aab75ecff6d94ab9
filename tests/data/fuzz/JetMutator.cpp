#include "JetMutator.h"

#include <algorithm>

namespace {

constexpr int PageSize = 4096;

void put(QByteArray& bytes, qsizetype at, std::uint32_t value, int width)
{
    for (int i = 0; i < width && at + i < bytes.size(); ++i)
        bytes[at + i] = char(value >> (8 * i));
}

} // namespace

std::uint32_t JetMutator::interestingValue()
{
    static const std::uint32_t values[] = {0,      1,      2,      3,      0x7F,       0x80,       0xFF,       0x100,
                                           0x1000, 0x0FFF, 0x1FFF, 0x4000, 0x8000,     0xC000,     0x7FFF,     0xFFFF,
                                           0x10000, 0x00FFFFFF, 0x40000000, 0x80000000, 0x3FFFFFFF, 0x7FFFFFFF, 0xFFFFFFFF, 4096};
    return values[below(std::size(values))];
}

void JetMutator::mutate(QByteArray& bytes)
{
    const std::uint32_t count = 1 + below(8);
    for (std::uint32_t i = 0; i < count && !bytes.isEmpty(); ++i)
        mutateOnce(bytes);
}

void JetMutator::mutateOnce(QByteArray& bytes)
{
    const auto size = std::uint32_t(std::min<qsizetype>(bytes.size(), 0x7FFFFFFF));
    const qsizetype at = below(size);
    const qsizetype pages = bytes.size() / PageSize;
    switch (below(9)) {
    case 0: bytes[at] = char(bytes[at] ^ char(1 << below(8))); break;
    case 1: bytes[at] = char(below(256)); break;
    case 2: put(bytes, at, interestingValue(), 2); break;
    case 3: put(bytes, at, interestingValue(), 4); break;
    case 4:   // a small number where the page's counts and offsets lie
        put(bytes, at, below(pages > 0 ? std::uint32_t(pages) + 4 : 64), 1 + int(below(4)));
        break;
    case 5:   // a page number, as a row pointer (page << 8 | row) or plain
        put(bytes, at, pages > 0 ? (below(std::uint32_t(pages) + 2) << (below(2) * 8)) | below(4) : 0, 4);
        break;
    case 6:   // another page's first bytes over this page's
        if (pages > 1) {
            const qsizetype from = qsizetype(below(std::uint32_t(pages))) * PageSize;
            const qsizetype to = qsizetype(below(std::uint32_t(pages))) * PageSize;
            const qsizetype length = 1 + below(PageSize);
            std::copy_n(bytes.constData() + from, length, bytes.data() + to);
        }
        break;
    case 7: bytes[qsizetype(below(std::uint32_t(std::max<qsizetype>(pages, 1)))) * PageSize % bytes.size()] = char(below(8)); break;
    default:   // cut the end, mostly at a page boundary
        if (below(4) == 0)
            bytes.truncate(at);
        else if (pages > 1)
            bytes.truncate(qsizetype(1 + below(std::uint32_t(pages - 1))) * PageSize);
        break;
    }
}
