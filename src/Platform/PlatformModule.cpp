#include "Platform/PlatformModule.h"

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

std::expected<void*, QString> resolve(const QString& folder, const QString& fileName, const char* symbol)
{
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(fileName));
    void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return std::unexpected(QString::fromLocal8Bit(dlerror()));
    void* address = dlsym(module, symbol);
    if (!address)
        return std::unexpected(u"%1 has no function %2"_s.arg(QString::fromLocal8Bit(path), QLatin1StringView(symbol)));
    return address;
}

} // namespace PlatformModule
