#include "App/LaunchOptions.h"

#include "App/ActionNames.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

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
    // The probe counts wherever it stands, before anything else is read.
    for (int i = 1; i < argc; ++i)
        if (argv[i] == kProbeOption)
            return {Request::probe, kProbeOption};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help")
            return {Request::help, argument};
        if (argument == "--version")
            return {Request::version, argument};
        if (argument == "--action") {
            if (i + 1 >= argc || *argv[i + 1] == '\0')
                return {Request::missingActionName, argument};
            const std::string_view name = argv[++i];
            if (!ActionNames::named(name))
                return {Request::unknownAction, name};
            continue;
        }
        if (argument.starts_with("--action=")) {
            const std::string_view name = argument.substr(std::string_view("--action=").size());
            if (name.empty())
                return {Request::missingActionName, argument};
            if (!ActionNames::named(name))
                return {Request::unknownAction, name};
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
        if (argument.starts_with("--") && argument != "--")
            return {Request::unknownOption, argument};
    }
    return {};
}

std::string actionNameLines(std::string_view indent, std::size_t width)
{
    std::string text;
    std::string line(indent);
    const std::vector<std::string> names = ActionNames::all();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string word = names[i] + (i + 1 < names.size() ? "," : "");
        if (line.size() > indent.size() && line.size() + 1 + word.size() > width) {
            text += line + '\n';
            line = indent;
        }
        if (line.size() > indent.size())
            line += ' ';
        line += word;
    }
    return text + line + '\n';
}

std::string usage()
{
    return "Usage: dezavovuru [--action=<name>] [link | file]...\n"
           "Starts Dezavovuru V, or hands the request to the instance that runs.\n"
           "  --action=<name>  run an action, one of those below\n"
           "  link             open a didorazozavoru: link\n"
           "  file             open a file\n"
           "  --help           print this help and end\n"
           "  --version        print the version and end\n"
           "Qt's own options (-platform, -display, -style ...) are taken too.\n"
           "\n"
           "Actions:\n"
           + actionNameLines("  ");
}

} // namespace LaunchOptions
