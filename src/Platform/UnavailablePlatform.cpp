#include "Platform/UnavailablePlatform.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcUnavailableInstance, "dezavovuru.ApplicationInstance")

ScreenGrabError UnavailableScreenCapture::error()
{
    return {ScreenGrabErrorCode::displayUnavailable, u"no display to capture"_s};
}

ApplicationInstance::Claim UnavailableApplicationInstance::claim()
{
    logOnce();
    return Claim::unavailable;
}

bool UnavailableApplicationInstance::forward(const InstanceRequest&)
{
    logOnce();
    return false;
}

void UnavailableApplicationInstance::logOnce()
{
    if (std::exchange(m_logged, true))
        return;
    qCInfo(lcUnavailableInstance) << "No single-instance service on the unavailable platform backend: this copy runs alone";
}
