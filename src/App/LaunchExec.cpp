#include "App/LaunchExec.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include <string.h>
#include <unistd.h>

namespace LaunchExec {

std::string executablePath()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    return length > 0 && size_t(length) < sizeof path ? std::string(path, size_t(length)) : std::string();
}

int become(const char* program, char** argv)
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    const char* slash = length > 0 ? static_cast<const char*>(::memrchr(path, '/', size_t(length))) : nullptr;
    const size_t folder = slash ? size_t(slash - path) + 1 : 0;
    if (!slash || folder + std::strlen(program) >= sizeof path) {
        std::fprintf(stderr, "dezavovuru: cannot start %s: this program's folder is unknown\n", program);
        return 127;
    }
    std::strcpy(path + folder, program);
    ::execv(path, argv);
    std::fprintf(stderr, "dezavovuru: cannot start %s: %s\n", path, std::strerror(errno));
    return 127;
}

} // namespace LaunchExec
