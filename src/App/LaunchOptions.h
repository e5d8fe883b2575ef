#pragma once

#include <string>
#include <string_view>

// What the launcher makes of a start's options before it asks the bus. Without Qt: the launcher
// loads the C library alone.
namespace LaunchOptions {

enum class Request {
    start,             // a start as the arguments ask: links, files, a desktop action, Qt's options
    help,              // "--help": the usage, on standard output
    version,           // "--version": the version, on standard output
    unknownOption,     // a "--…" option neither the program nor Qt takes
    missingActionName, // "--action" with no name
    unknownAction,     // "--action" with a name no action has
    probe,             // "--check-screen-capture-granted": the full program answers for this display, nothing handed over
};

struct Reading {
    Request request = Request::start;
    std::string_view option; // the option at fault; for an unknown action, its name
};

// The arguments after the program's name: the permission probe wherever it stands; else read in order, the
// first help, version or fault decides.
// Qt's options (as ToolkitArguments.cpp takes them, "-x" or "--x") and their values pass; so does any
// argument not starting with "--" (links, files, single-dash options).
Reading read(int argc, char** argv);

// The usage "--help" prints: the options, then every action name the action table has.
std::string usage();

// Every action name, as "--help" lists them: comma-separated, in lines of at most `width`
// characters, each line begun with `indent`.
std::string actionNameLines(std::string_view indent, std::size_t width = 78);

} // namespace LaunchOptions
