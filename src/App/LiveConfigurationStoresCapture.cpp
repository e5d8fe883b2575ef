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
    stores.capture = captureConfigurationStores(PreferencesManager::shared());
    stores.reloadCustomOCRModels = [] { CustomOCRModelStore::shared().reloadFromDefaults(); };
}
