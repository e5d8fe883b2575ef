#include "Platform/PlatformModule.h"

#include "Platform/Core/SharedLibrary.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>
#include <link.h>

using namespace Qt::StringLiterals;

namespace PlatformModule {

QString folder()
{
    Dl_info info {};
    link_map* object = nullptr;
    // The main program's map has an empty name; a shared library's is the path it was opened by.
    if (dladdr1(reinterpret_cast<const void*>(&folder), &info, reinterpret_cast<void**>(&object), RTLD_DL_LINKMAP) && object
        && object->l_name && *object->l_name)
        return QFileInfo(QString::fromLocal8Bit(object->l_name)).absolutePath();
    return QFileInfo(u"/proc/self/exe"_s).canonicalFilePath().section(u'/', 0, -2);
}

std::expected<void, QString> present(const QString& folder, const QString& fileName)
{
    const QFileInfo file(QDir(folder).filePath(fileName));
    if (!file.isFile() || !file.isReadable())
        return std::unexpected(u"%1: no such readable file"_s.arg(file.filePath()));
    return {};
}

std::expected<void*, QString> resolve(const QString& folder, const QString& fileName, const char* symbol)
{
    const auto module = SharedLibrary::open(QFile::encodeName(QDir(folder).filePath(fileName)));
    if (!module)
        return std::unexpected(module.error().reason);
    const auto address = module->address(symbol);
    if (!address)
        return std::unexpected(u"%1 has no function %2"_s.arg(QString::fromLocal8Bit(module->name()), QLatin1StringView(symbol)));
    return *address;
}

} // namespace PlatformModule
