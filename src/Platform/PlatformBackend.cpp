#include "Platform/PlatformBackend.h"

#include <QLoggingCategory>
#include <QString>

Q_LOGGING_CATEGORY(lcPlatformBackend, "dezavovuru.PlatformServices")

namespace PlatformBackends {

std::optional<PlatformBackend> fromName(QStringView name)
{
    if (name == u"xcb")
        return PlatformBackend::xcb;
    if (name == u"wayland")
        return PlatformBackend::wayland;
    if (name == QLatin1StringView(LaunchNames::unavailablePlatform))
        return PlatformBackend::unavailable;
    return std::nullopt;
}

QStringView toName(PlatformBackend backend)
{
    switch (backend) {
    case PlatformBackend::xcb: return u"xcb";
    case PlatformBackend::wayland: return u"wayland";
    case PlatformBackend::unavailable: return u"unavailable";
    }
    return u"unavailable";
}

std::optional<PlatformBackend> forced()
{
    return fromName(qEnvironmentVariable(variable));
}

PlatformBackend selected()
{
    const QString name = qEnvironmentVariable(variable);
    if (!name.isEmpty()) {
        if (const auto backend = fromName(name))
            return *backend;
        qCWarning(lcPlatformBackend).noquote() << "Unknown platform backend" << name << "in" << variable << "; ignored";
    }
    // As Qt picks its plugin: the first of QT_QPA_PLATFORM's list, else wayland in a Wayland session.
    const QString qpa = qEnvironmentVariable("QT_QPA_PLATFORM").section(u';', 0, 0);
    const bool waylandPlugin = qpa.isEmpty() ? qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland" : qpa.startsWith(u"wayland");
    if (waylandPlugin)
        return PlatformBackend::wayland;
    return qEnvironmentVariableIsEmpty("DISPLAY") ? PlatformBackend::unavailable : PlatformBackend::xcb;
}

} // namespace PlatformBackends
