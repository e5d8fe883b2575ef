#include "Platform/Media/HeifApi.h"

namespace HeifLibrary {

QByteArray builtAgainst()
{
    // The soname's major version is the library's first version number.
    return "libheif.so." + QByteArray::number(LIBHEIF_NUMERIC_VERSION >> 24);
}

std::expected<HeifApi, QString> load(const QByteArray& library)
{
    return SharedLibrary::load<HeifApi>(library);
}

const std::expected<HeifApi, QString>& process()
{
    static const LazyLibrary<HeifApi> library(builtAgainst(), [](const HeifApi& api) { api.heif_init(nullptr); });
    return library.get();
}

} // namespace HeifLibrary
