#include "Features/Recording/RecordingCoordinator.h"

#include "Platform/UserDefaults.h"
#include "Services/Capture/DadevovizaLastAreaStore.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/Actions.h"

using namespace Qt::StringLiterals;

RecordingCoordinator::RecordingCoordinator(const FeatureAvailability& availability, DiagnosticLogger& logger, const UserDefaults* defaults,
                                           std::function<QList<QRectF>()> screenFrames, QObject* parent)
    : QObject(parent), m_availability(availability), m_logger(logger), m_defaults(defaults), m_screenFrames(std::move(screenFrames))
{
}

std::optional<QRectF> RecordingCoordinator::loadLastAreaRect() const
{
    if (!m_defaults)
        return std::nullopt;
    const QList<QRectF> frames = m_screenFrames ? m_screenFrames() : DadevovizaLastAreaStore::currentScreenFrames();
    return DadevovizaLastAreaStore::load(RecordingSettingKeys::lastAreaRect.name(), frames, *m_defaults);
}

RecordingCoordinator& RecordingCoordinator::shared()
{
    return ProcessWiring<&RecordingCoordinator::shared>::make();
}

void RecordingCoordinator::showToolbar(const QRectF&, RecordingCaptureMode, const std::optional<WindowCaptureTarget>&,
                                       std::function<void()> onSessionEnded)
{
    m_availability.reportUnavailable(L10n::Actions::recordVideo(), DiagnosticLogCategory::recording);
    // The session is over before it began: the caller gets its windows back.
    if (onSessionEnded)
        onSessionEnded();
}

void RecordingCoordinator::stopFromStatusItem()
{
    if (m_logger.isEnabled())
        m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Stop requested from status item"_s);
    // No session runs, so there is nothing to stop or cancel.
}

void RecordingCoordinator::togglePenFromShortcut()
{
    // Needs an active session with its toolbar; there is none.
}

void RecordingCoordinator::restartRecording()
{
    // Needs an active session; there is none.
}

void RecordingCoordinator::deleteRecording()
{
    // Needs an active session; there is none.
}
