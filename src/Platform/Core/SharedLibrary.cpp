#include "Platform/Core/SharedLibrary.h"

#include <dlfcn.h>

using namespace Qt::StringLiterals;

QString SharedLibraryError::description() const
{
    QString text = QString::fromUtf8(library);
    if (!function.isEmpty())
        text += u" (%1)"_s.arg(QString::fromUtf8(function));
    return text;
}

std::expected<SharedLibrary, SharedLibraryError> SharedLibrary::open(const QByteArray& name)
{
    if (name.isEmpty())
        return std::unexpected(SharedLibraryError {.library = name, .function = {}, .reason = u"no library named"_s});
    void* handle = dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        return std::unexpected(SharedLibraryError {
            .library = name, .function = {}, .reason = reason ? QString::fromLocal8Bit(reason) : QString::fromUtf8(name)});
    }
    return SharedLibrary(name, handle);
}

std::expected<void*, SharedLibraryError> SharedLibrary::address(const char* symbol) const
{
    if (void* found = dlsym(m_handle, symbol))
        return found;
    return std::unexpected(SharedLibraryError {.library = m_name, .function = symbol, .reason = {}});
}
