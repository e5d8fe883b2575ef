// The libcurl that libtesseract links, in a stand-in that the text recognition module finds first
// (its run path). libtesseract calls libcurl only to fetch an image from an address, which the
// program never asks of it; the real library would map seventeen TLS, LDAP, SSH and HTTP/2
// libraries with it at the first recognition, about 4.5 MB held for good. Each function opens the
// real library (DZ_REAL_LIBRARY, its path found when the build was configured) on its first call
// and calls the real one, so a fetch behaves as before.

#include <cstdarg>
#include <dlfcn.h>

namespace {

constexpr int kFailedInit = 2; // CURLE_FAILED_INIT

// The real library's function `name`, or null when the library or the function is missing.
template<typename Function>
Function real(const char* name)
{
    static void* const library = dlopen(DZ_REAL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

} // namespace

extern "C" {

void* curl_easy_init()
{
    const auto f = real<void* (*)()>("curl_easy_init");
    return f ? f() : nullptr;
}

// Every option takes one argument, a long, a pointer or a curl_off_t: one 64-bit integer word on
// an LP64 system, passed on as it came.
int curl_easy_setopt(void* handle, int option, ...)
{
    static_assert(sizeof(long) == sizeof(void*) && sizeof(long long) == sizeof(void*));
    va_list arguments;
    va_start(arguments, option);
    void* const argument = va_arg(arguments, void*);
    va_end(arguments);
    const auto f = real<int (*)(void*, int, ...)>("curl_easy_setopt");
    return f ? f(handle, option, argument) : kFailedInit;
}

int curl_easy_perform(void* handle)
{
    const auto f = real<int (*)(void*)>("curl_easy_perform");
    return f ? f(handle) : kFailedInit;
}

void curl_easy_cleanup(void* handle)
{
    if (const auto f = real<void (*)(void*)>("curl_easy_cleanup"))
        f(handle);
}

const char* curl_easy_strerror(int code)
{
    const auto f = real<const char* (*)(int)>("curl_easy_strerror");
    return f ? f(code) : "libcurl could not be loaded";
}

} // extern "C"
