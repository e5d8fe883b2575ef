#include "Platform/PlatformBackend.h"

#include <QLoggingCategory>
#include <QString>

Q_LOGGING_CATEGORY(lcPlatformBackend, "dezavovuru.PlatformServices")

namespace PlatformBackends {

std::optional<PlatformBackend> fromName(QStringView name)
{
    if (name == u"xcb")
        return PlatformBackend::xcb;
    if (name == u"unavailable")
        return PlatformBackend::unavailable;
    return std::nullopt;
}

QStringView toName(PlatformBackend backend)
{
    switch (backend) {
    case PlatformBackend::xcb: return u"xcb";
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
    return qEnvironmentVariableIsEmpty("DISPLAY") ? PlatformBackend::unavailable : PlatformBackend::xcb;
}

} // namespace PlatformBackends
