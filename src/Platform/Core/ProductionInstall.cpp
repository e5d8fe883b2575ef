#include "Platform/Core/ProductionInstall.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace ProductionInstall {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(uint8_t(x)) == std::tolower(uint8_t(y)); });
}

// `path` with empty and "." parts taken out and each ".." taking the part before it along.
std::string cleaned(std::string_view path)
{
    const bool absolute = path.starts_with('/');
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t slash = std::min(path.find('/'), path.size());
        const std::string_view part = path.substr(0, slash);
        path.remove_prefix(std::min(slash + 1, path.size()));
        if (part.empty() || part == ".")
            continue;
        if (part == ".." && !parts.empty() && parts.back() != "..")
            parts.pop_back();
        else if (part != ".." || !absolute)
            parts.push_back(part);
    }
    std::string out = absolute ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += '/';
        out += parts[i];
    }
    return out.empty() ? "." : out;
}

} // namespace

bool matches(std::string_view buildType, std::string_view installPrefix, std::string_view executablePath)
{
    static constexpr std::array<std::string_view, 3> releaseTypes{"release", "relwithdebinfo", "minsizerel"};
    const bool release = std::ranges::any_of(releaseTypes, [&](std::string_view type) { return equalsIgnoringCase(type, buildType); });
    if (!release || installPrefix.empty() || executablePath.empty())
        return false;
    const std::string executable = cleaned(executablePath);
    const std::size_t slash = executable.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : executable.substr(0, slash);
    return folder == cleaned(std::string(installPrefix) + "/bin");
}

} // namespace ProductionInstall
