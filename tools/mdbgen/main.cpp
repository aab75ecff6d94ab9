// mdbgen --key KEY --out FILE DATA_DIR: checks the term source in DATA_DIR
// and writes the database image that the program carries.

#include "CommandLine.h"
#include "Mdbgen.h"

#include <iostream>

int main(int argc, char** argv)
{
    const std::optional<mdbgen::Options> options = mdbgen::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::cerr << mdbgen::kUsage << '\n';
        return 2;
    }
    return mdbgen::RunMdbgen(*options, std::cout, std::cerr);
}
