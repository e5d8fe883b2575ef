#pragma once

#include <string>

// How a start turns into the program that serves it: an exec in the same process (same id, same
// arguments, argv[0] kept, so the X resource name stays "dezavovuru"). Plain C++: the launcher
// links no Qt.
namespace LaunchExec {

// The full program, and the program that hands a request to the running instance (Qt Core and
// Qt DBus only); both sit beside the launcher.
inline constexpr char fullProgram[] = "dezavovuru-app";
inline constexpr char handOverProgram[] = "dezavovuru-handover";

// This process's executable, as the kernel names it (links resolved); empty when unknown.
std::string executablePath();

// Becomes `program`, the executable of that name in this executable's folder, with `argv`.
// Returns only when it cannot, having said so on standard error: the exit status 127.
int become(const char* program, char** argv);

} // namespace LaunchExec
