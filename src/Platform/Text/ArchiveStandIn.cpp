// The libarchive that libtesseract links, in a stand-in that the text recognition module finds
// first (its run path). libtesseract calls libarchive only to read language data packed in an
// archive; the engine hands it the plain files itself, so the real library and the seven it
// needs (libxml2, nettle, acl and compressors, about 1.1 MB) would be mapped at the first
// recognition for nothing. Each function opens the real library (DZ_REAL_LIBRARY, its path
// found when the build was configured) on its first call and calls the real one, so a packed
// file reads as before.

#include <cstddef>
#include <cstdint>
#include <dlfcn.h>
#include <sys/types.h>

namespace {

constexpr int kFatal = -30; // ARCHIVE_FATAL

// The real library's function `name`, or null when the library or the function is missing.
template<typename Function>
Function real(const char* name)
{
    static void* const library = dlopen(DZ_REAL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

} // namespace

extern "C" {

struct archive;
struct archive_entry;

archive* archive_read_new()
{
    const auto f = real<archive* (*)()>("archive_read_new");
    return f ? f() : nullptr;
}

int archive_read_support_filter_all(archive* a)
{
    const auto f = real<int (*)(archive*)>("archive_read_support_filter_all");
    return f ? f(a) : kFatal;
}

int archive_read_support_format_all(archive* a)
{
    const auto f = real<int (*)(archive*)>("archive_read_support_format_all");
    return f ? f(a) : kFatal;
}

int archive_read_open_filename(archive* a, const char* fileName, std::size_t blockSize)
{
    const auto f = real<int (*)(archive*, const char*, std::size_t)>("archive_read_open_filename");
    return f ? f(a, fileName, blockSize) : kFatal;
}

int archive_read_next_header(archive* a, archive_entry** entry)
{
    const auto f = real<int (*)(archive*, archive_entry**)>("archive_read_next_header");
    return f ? f(a, entry) : kFatal;
}

ssize_t archive_read_data(archive* a, void* buffer, std::size_t size)
{
    const auto f = real<ssize_t (*)(archive*, void*, std::size_t)>("archive_read_data");
    return f ? f(a, buffer, size) : kFatal;
}

int archive_read_free(archive* a)
{
    const auto f = real<int (*)(archive*)>("archive_read_free");
    return f ? f(a) : kFatal;
}

const char* archive_entry_pathname(archive_entry* entry)
{
    const auto f = real<const char* (*)(archive_entry*)>("archive_entry_pathname");
    return f ? f(entry) : nullptr;
}

std::int64_t archive_entry_size(archive_entry* entry)
{
    const auto f = real<std::int64_t (*)(archive_entry*)>("archive_entry_size");
    return f ? f(entry) : 0;
}

} // extern "C"
