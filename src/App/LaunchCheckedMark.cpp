#include "App/LaunchCheckedMark.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace LaunchCheckedMark {

namespace {
constexpr const char* variable = "DZ_LAUNCH_CHECKED";
} // namespace

void set()
{
    char pid[24];
    std::snprintf(pid, sizeof pid, "%ld", long(::getpid()));
    ::setenv(variable, pid, 1);
}

bool take()
{
    const char* value = std::getenv(variable);
    bool marked = false;
    if (value) {
        long pid = 0;
        const char* end = value + std::strlen(value);
        const auto [last, error] = std::from_chars(value, end, pid);
        marked = error == std::errc() && last == end && pid == long(::getpid());
    }
    ::unsetenv(variable);
    return marked;
}

} // namespace LaunchCheckedMark
