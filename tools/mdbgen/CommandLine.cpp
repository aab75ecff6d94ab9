#include "CommandLine.h"

namespace mdbgen {

std::optional<Options> ParseCommandLine(const std::vector<std::string>& arguments)
{
    Options options;
    std::optional<std::string> key;
    std::optional<std::string> output;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if ((argument == "--key" || argument == "--out") && i + 1 < arguments.size()) {
            (argument == "--key" ? key : output) = arguments[++i];
        } else if (argument.rfind("--", 0) == 0) {
            return std::nullopt;
        } else {
            positional.push_back(argument);
        }
    }
    if (!key || !output || output->empty() || positional.size() != 1)
        return std::nullopt;
    options.key = *key;
    options.output = *output;
    options.dataDir = positional.front();
    return options;
}

}   // namespace mdbgen
