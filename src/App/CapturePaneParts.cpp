#include "App/CapturePaneParts.h"

#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"
#include "Features/Preferences/Components/PreferencesDadevovizaDefaultPresetPicker.h"
#include "Features/Preferences/Components/PreferencesOCRModelListView.h"
#include "Features/Preferences/Models/PreferencesCustomOCRModelSheetModel.h"
#include "Features/Preferences/Models/PreferencesDadevovizaDefaultPresetPickerModel.h"
#include "Features/Preferences/Models/PreferencesOCRModelListViewModel.h"
#include "Platform/UserDefaults.h"
#include "Services/TextRecognition/CustomOCRModelStore.h"

QWidget* CapturePaneParts::makeOCRModelListView()
{
    auto* model = new PreferencesOCRModelListViewModel(UserDefaults::shared(), CustomOCRModelStore::shared(),
                                                       RemoteOCRConnectionTester::shared());
    return new PreferencesOCRModelListView(model, [](const std::optional<CustomOCRModel>& editing) {
        return PreferencesCustomOCRModelSheetModel::overProgramServices(editing);
    });
}

QWidget* CapturePaneParts::makeDefaultPresetPicker()
{
    return new PreferencesDadevovizaDefaultPresetPicker(
        new PreferencesDadevovizaDefaultPresetPickerModel(UserDefaults::shared(), AnnotateCanvasPresetStore::shared()));
}
