#include "App/LaunchOptions.h"

#include <algorithm>
#include <array>

namespace LaunchOptions {

namespace {

// Qt's options with a value after them, the flags, and those written with "=" (ToolkitArguments.cpp).
constexpr std::array<std::string_view, 17> kToolkitWithValue{
    "-qmljsdebugger", "-platform", "-platformpluginpath", "-platformtheme", "-qwindowgeometry", "-qwindowtitle",
    "-qwindowicon",   "-geometry", "-title",              "-icon",          "-display",         "-name",
    "-visual",        "-plugin",   "-style",              "-session",       "-stylesheet"};
constexpr std::array<std::string_view, 7> kToolkitFlags{"-nograb",     "-dograb",      "-reverse", "-testability",
                                                       "-widgetcount", "-qdevel", "-qdebug"};
constexpr std::array<std::string_view, 3> kToolkitPrefixes{"-qmljsdebugger=", "-style=", "-stylesheet="};
// The permission probe's start of the program itself.
constexpr std::string_view kProbeOption = "--check-screen-capture-granted";

bool contains(const auto& list, std::string_view option)
{
    return std::ranges::find(list, option) != list.end();
}

} // namespace

Reading read(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help")
            return {Request::help, argument};
        if (argument == "--version")
            return {Request::version, argument};
        if (argument == "--action") {
            if (i + 1 >= argc || *argv[i + 1] == '\0')
                return {Request::missingActionName, argument};
            ++i;
            continue;
        }
        if (argument.starts_with("--action=")) {
            if (argument.size() == std::string_view("--action=").size())
                return {Request::missingActionName, argument};
            continue;
        }
        if (!argument.starts_with("-"))
            continue;
        // Qt reads "--x" as "-x".
        const std::string_view option = argument.starts_with("--") ? argument.substr(1) : argument;
        if (contains(kToolkitWithValue, option)) {
            ++i;
            continue;
        }
        if (contains(kToolkitFlags, option)
            || std::ranges::any_of(kToolkitPrefixes, [option](std::string_view p) { return option.starts_with(p); }))
            continue;
        if (argument.starts_with("--") && argument != "--" && argument != kProbeOption)
            return {Request::unknownOption, argument};
    }
    return {};
}

} // namespace LaunchOptions
