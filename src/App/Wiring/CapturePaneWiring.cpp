#include "App/Wiring/CapturePaneWiring.h"

#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"
#include "Features/Preferences/Components/PreferencesDadevovizaDefaultPresetPicker.h"
#include "Features/Preferences/Components/PreferencesOCRModelListView.h"
#include "Features/Preferences/Components/PreferencesPermissionsSettingsModel.h"
#include "Features/Preferences/Models/PreferencesCustomOCRModelSheetModel.h"
#include "Features/Preferences/Models/PreferencesDadevovizaDefaultPresetPickerModel.h"
#include "Features/Preferences/Models/PreferencesOCRModelListViewModel.h"
#include "Features/Preferences/PreferencesManager.h"
#include "Platform/CompositorStatus.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Notifications/SystemNotificationService.h"
#include "Services/Recording/RecordingMicrophoneDeviceProvider.h"
#include "Services/TextRecognition/CustomOCRModelStore.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QThreadPool>

using namespace Qt::StringLiterals;

namespace CapturePaneWiring {

namespace {

using Permission = PreferencesPermissionsSettingsModel::Permission;

// The permission pane's probes and settings programs, made once.
const PreferencesPermissionsSettingsModel::Dependencies& desktop()
{
    static const PreferencesPermissionsSettingsModel::Dependencies probes = [] {
        PreferencesPermissionsSettingsModel::Dependencies d;
        PreferencesPermissionsSettingsModel::addDesktopProbes(d);
        return d;
    }();
    return probes;
}

// Runs a blocking probe on the thread pool and answers on the GUI thread, on a later turn.
template <class Answer>
void probeOffThread(std::function<Answer()> probe, std::function<void(Answer)> done)
{
    QThreadPool::globalInstance()->start([probe = std::move(probe), done = std::move(done)] {
        const Answer answer = probe();
        QMetaObject::invokeMethod(QCoreApplication::instance(), [done, answer] { done(answer); }, Qt::QueuedConnection);
    });
}

void openSettings(Permission permission)
{
    const auto& d = desktop();
    if (const std::optional<QStringList> argv = d.settingsCommand(permission))
        d.startDetached(*argv);
}

// The desktop's notification settings, the first installed; nothing without one.
void openNotificationSettings()
{
    const QList<QStringList> candidates{{u"gnome-control-center"_s, u"notifications"_s},
                                        {u"systemsettings"_s, u"kcm_notifications"_s},
                                        {u"xfce4-notifyd-config"_s}};
    const std::optional<QStringList> argv = PreferencesPermissionsSettingsModel::firstInstalled(
        candidates, [](const QString& name) { return QStandardPaths::findExecutable(name); });
    if (argv)
        desktop().startDetached(*argv);
}

} // namespace

CaptureSettingsModel::Dependencies capture()
{
    using Microphone = CaptureSettingsModel::MicrophoneAuthorization;
    return {
        .defaults = UserDefaults::shared(),
        .afterCapture = PreferencesManager::shared(),
        // X11 lets every client grab the pointer for hover passthrough: there is no trust to grant.
        .accessibilityTrust =
            [](std::function<void(bool)> done) {
                QMetaObject::invokeMethod(QCoreApplication::instance(), [done = std::move(done)] { done(true); }, Qt::QueuedConnection);
            },
        .openAccessibilitySettings = [] { openSettings(Permission::accessibility); },
        .notificationAuthorization =
            [](std::function<void(SystemNotificationAuthorization)> done) { SystemNotificationService::shared().authorizationStatus(std::move(done)); },
        .requestNotificationAuthorization =
            [](std::function<void(bool)> done) { SystemNotificationService::shared().requestAuthorization(std::move(done)); },
        .openNotificationSettings = &openNotificationSettings,
        // No desktop prompts for the microphone: a source the sound server lists is access.
        .microphoneAuthorization =
            [](std::function<void(Microphone)> done) {
                probeOffThread<Microphone>([] { return desktop().hasMicrophone() ? Microphone::authorized : Microphone::denied; },
                                           std::move(done));
            },
        .requestMicrophoneAccess = {},
        .openMicrophoneSettings = [] { openSettings(Permission::microphone); },
        .listMicrophones = RecordingMicrophoneDeviceProvider::liveListing(),
        .now = [] { return QDateTime::currentDateTime(); },
        .isCompositing = [] { return CompositorStatus::shared().isCompositing(); },
    };
}

CaptureSettingsView::Slots parts()
{
    return {
        .presetPicker = []() -> QWidget* {
            return new PreferencesDadevovizaDefaultPresetPicker(
                new PreferencesDadevovizaDefaultPresetPickerModel(UserDefaults::shared(), AnnotateCanvasPresetStore::shared()));
        },
        .ocrModelList = []() -> QWidget* {
            auto* model = new PreferencesOCRModelListViewModel(UserDefaults::shared(), CustomOCRModelStore::shared(),
                                                               RemoteOCRConnectionTester::shared());
            return new PreferencesOCRModelListView(model, [](const std::optional<CustomOCRModel>& editing) {
                return PreferencesCustomOCRModelSheetModel::overProgramServices(editing);
            });
        },
    };
}

} // namespace CapturePaneWiring
