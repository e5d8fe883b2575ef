#include "Features/VideoEditor/VideoEditorManager.h"

#include "Services/Diagnostics/FeatureAvailability.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/Actions.h"

VideoEditorManager::VideoEditorManager(const FeatureAvailability& availability) : m_availability(availability) {}

VideoEditorManager& VideoEditorManager::shared()
{
    return ProcessWiring<&VideoEditorManager::shared>::make();
}

void VideoEditorManager::openEmptyEditor()
{
    m_availability.reportUnavailable(L10n::Actions::openVideoEditor(), DiagnosticLogCategory::editor);
}

std::expected<void, VideoEditorOpenError> VideoEditorManager::openEditor(const QString&, const std::optional<QString>&)
{
    const QString feature = L10n::Actions::openVideoEditor();
    m_availability.logUnavailableOnce(feature, DiagnosticLogCategory::editor);
    return std::unexpected(VideoEditorOpenError{FeatureAvailability::message(feature)});
}
