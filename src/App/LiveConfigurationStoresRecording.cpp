#include "App/LiveConfigurationStores.h"
#include "Features/Recording/RecordingAnnotationShortcutConfig.h"

void fillRecordingConfigurationStores(VuroConfigurationStores& stores)
{
    stores.recording.setAnnotationShortcutModifier = [](const QString& raw) {
        if (const std::optional<AnnotationShortcutModifier> modifier = annotationShortcutModifierFromRaw(raw))
            RecordingAnnotationShortcutConfig::shared().setModifier(*modifier);
    };
    stores.recording.setAnnotationShortcutHoldDuration = [](double seconds) {
        RecordingAnnotationShortcutConfig::shared().setHoldDuration(seconds);
    };
}
