#include "App/ConfigurationStoreAdapters.h"
#include "App/LiveConfigurationStores.h"
#include "Features/Preferences/PreferencesManager.h"
#include "Services/TextRecognition/CustomOCRModelStore.h"

VuroConfigurationCaptureStores captureConfigurationStores(PreferencesManager& preferences)
{
    VuroConfigurationCaptureStores capture;
    capture.isAfterCaptureActionEnabled = [&preferences](const QString& type, const QString& action) {
        const std::optional<CaptureType> row = captureTypeFromRaw(type);
        const std::optional<AfterCaptureAction> column = afterCaptureActionFromRaw(action);
        return row && column && preferences.isActionEnabled(*column, *row);
    };
    capture.setAfterCaptureAction = [&preferences](const QString& type, const QString& action, bool enabled) {
        const std::optional<CaptureType> row = captureTypeFromRaw(type);
        const std::optional<AfterCaptureAction> column = afterCaptureActionFromRaw(action);
        if (row && column)
            preferences.setAction(*column, *row, enabled);
    };
    return capture;
}

void fillCaptureConfigurationStores(VuroConfigurationStores& stores)
{
    // The matrix is made at the first use, not when the table is filled.
    static const auto live = [] {
        static const VuroConfigurationCaptureStores capture = captureConfigurationStores(PreferencesManager::shared());
        return &capture;
    };
    stores.capture.isAfterCaptureActionEnabled = [](const QString& type, const QString& action) {
        return live()->isAfterCaptureActionEnabled(type, action);
    };
    stores.capture.setAfterCaptureAction = [](const QString& type, const QString& action, bool enabled) {
        live()->setAfterCaptureAction(type, action, enabled);
    };
    stores.reloadCustomOCRModels = [] { CustomOCRModelStore::shared().reloadFromDefaults(); };
}
