#pragma once

#include <QString>

#include <expected>
#include <functional>
#include <mutex>
#include <utility>

// The loadable modules of the program: shared objects of its own that hold the services over large
// libraries (Tesseract …), installed beside the program and opened with dlopen the first time one
// of their services is used, so that a start maps none of those libraries. Each exports C functions.
namespace PlatformModule {

// The folder the modules are looked for in: the one of the file that holds the platform's code
// (the program, or the platform's shared library in a build of shared modules).
QString folder();

// Whether the module `fileName` is in `folder`, a readable file; nothing is opened or loaded. The
// error says which file is missing, as `resolve` would.
std::expected<void, QString> present(const QString& folder, const QString& fileName);

// The address of the C function `symbol` of the module `fileName` ("dezavovuru-textrecognition.so")
// in `folder`, the module opened on the first call; any thread. The error says which file or
// function is missing, and why.
std::expected<void*, QString> resolve(const QString& folder, const QString& fileName, const char* symbol);

// The object that the module's C function `symbol` (taking nothing) gives, or why there is none;
// `what` names the object in the error ("engine").
template <typename T>
std::expected<const T*, QString> object(const QString& folder, const QString& fileName, const char* symbol, const QString& what)
{
    const auto factory = resolve(folder, fileName, symbol);
    if (!factory)
        return std::unexpected(factory.error());
    if (const T* made = reinterpret_cast<const T* (*)()>(*factory)())
        return made;
    return std::unexpected(QStringLiteral("%1 gave no %2").arg(fileName, what));
}

// A module's object, loaded on the first ask only (whichever thread asks first; the others wait).
template <typename T>
class LoadedOnce {
public:
    // Gives the object, or why it could not be loaded.
    using Loader = std::function<std::expected<const T*, QString>()>;

    explicit LoadedOnce(Loader loader) : m_loader(std::move(loader)) {}

    const std::expected<const T*, QString>& get() const
    {
        std::call_once(m_once, [this] { m_value = m_loader(); });
        return m_value;
    }

private:
    Loader m_loader;
    mutable std::once_flag m_once;
    mutable std::expected<const T*, QString> m_value {std::unexpected(QString())};
};

} // namespace PlatformModule
