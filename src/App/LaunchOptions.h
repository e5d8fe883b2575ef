#pragma once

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
};

struct Reading {
    Request request = Request::start;
    std::string_view option; // the option at fault
};

// The arguments after the program's name, read in order; the first help, version or fault decides.
// Qt's options (as ToolkitArguments.cpp takes them, "-x" or "--x") and their values pass; so does any
// argument not starting with "--" (links, files, single-dash options).
Reading read(int argc, char** argv);

// The usage "--help" prints.
inline constexpr std::string_view usage =
    "Usage: dezavovuru [--action=<id>] [link | file]...\n"
    "Starts Dezavovuru V, or hands the request to the instance that runs.\n"
    "  --action=<id>  run a desktop action (capture, scrollshot, record, image-to-text,\n"
    "                 preferences, or a menu action such as captureFullscreen)\n"
    "  link           open a didorazozavoru: link\n"
    "  file           open a file\n"
    "  --help         print this help and end\n"
    "  --version      print the version and end\n"
    "Qt's own options (-platform, -display, -style ...) are taken too.\n";

} // namespace LaunchOptions
