#include "SyntheticSource.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace {

// Common characters of the CJK block, all in GBK.
std::string Character(std::uint32_t index)
{
    const std::uint32_t c = 0x4E00 + index % 0x51A0;
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
}

std::uint32_t Next(std::uint32_t& state)
{
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

}   // namespace

void WriteSyntheticSource(const std::filesystem::path& folder, int termCount)
{
    std::filesystem::create_directories(folder / "terms");
    std::ofstream categories(folder / "categories.tsv", std::ios::binary);
    categories << "Classid\tClassName\tParentID\tClassOrderId\tClassIDPath\n27\t中医术语\t0\t0\t0,27,\n";
    for (int id = 28; id <= 42; ++id)
        categories << id << "\t分类" << id << "\t27\t" << id - 27 << "\t0,27," << id << ",\n";

    std::uint32_t state = 20130120;
    const int perCategory = (termCount + 14) / 15;
    for (int id = 28, number = 1; id <= 42; ++id) {
        std::ofstream terms(folder / "terms" / (std::to_string(id) + ".tsv"), std::ios::binary);
        terms << "编号\t标题\tEditdate\t内容\n";
        for (int i = 0; i < perCategory && number <= termCount; ++i, ++number) {
            // A unique title: the number written in characters.
            std::string title;
            for (std::uint32_t rest = static_cast<std::uint32_t>(number); rest > 0; rest /= 200)
                title += Character(rest % 200);
            std::string content;
            const std::uint32_t length = 40 + Next(state) % 220;   // about the real texts' length
            for (std::uint32_t c = 0; c < length; ++c)
                content += c % 60 == 59 ? std::string("<br>") : Character(Next(state));
            terms << number << '\t' << title << "\t2011-0" << 1 + number % 9 << "-1" << number % 10 << '\t' << content << '\n';
        }
    }
}
