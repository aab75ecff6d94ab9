// The fuzz test under libFuzzer (clang): coverage-guided, with the same
// target and the same offset-keeping mutations as the plain driver.

#include "FuzzTarget.h"
#include "JetMutator.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    runDatabaseInput(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    JetMutator(seed).mutate(bytes);
    const std::size_t length = std::min(std::size_t(bytes.size()), maxSize);
    std::memcpy(data, bytes.constData(), length);
    return length;
}
