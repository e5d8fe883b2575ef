// The program a start runs ("dezavovuru"): a second start hands its request to the running
// instance and ends, having loaded Qt Core and Qt DBus only; a first start becomes the full
// program (dezavovuru-app, beside this one) in the same process, with the same arguments.

#include "App/LaunchHandOver.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

// The full program beside this executable; empty when this executable cannot be found.
std::string fullProgramPath()
{
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return {};
    std::string path(self, size_t(length));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1) + "dezavovuru-app";
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> status = LaunchHandOver::handOverToRunningInstance(argc, argv))
        return *status;
    const std::string program = fullProgramPath();
    if (!program.empty()) {
        LaunchHandOver::markHandOverChecked();
        ::execv(program.c_str(), argv);
    }
    std::fprintf(stderr, "dezavovuru: cannot start %s: %s\n", program.empty() ? "dezavovuru-app" : program.c_str(),
                 std::strerror(errno));
    return 127;
}
