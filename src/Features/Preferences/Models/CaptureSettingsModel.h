#pragma once

#include "Features/Preferences/Models/CaptureSettingsTable.h"
#include "Services/Capture/CaptureOutputKind.h"
#include "Services/Notifications/SystemNotificationService.h"
#include "Services/Recording/RecordingMicrophoneDevice.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class PreferencesManager;
class UserDefaults;

// The sub-panes of the capture pane, in the order of its switch.
enum class CaptureSettingsPane { general, dadevoviza, recording, ocr };

// The capture pane without its widgets: every setting of the table read from and written to the
// settings store at once, the dependent switches, the notes and hints of each state, the
// file-name previews, the slider steps and their value texts, and the microphone switch with its
// permission flow. Nothing is cached: a reader of the store sees each change when it is made.
// GUI thread.
class CaptureSettingsModel : public QObject {
    Q_OBJECT
public:
    using Pane = CaptureSettingsPane;
    enum class MicrophoneAuthorization { notDetermined, restricted, denied, authorized };
    enum class FormatNote { none, webpWarning, jpegCutoutNote };
    enum class NotificationHint { none, allow, denied };

    struct Dependencies {
        UserDefaults& defaults;
        PreferencesManager& afterCapture;
        // Whether the process may observe global input; answered on the GUI thread, later.
        std::function<void(std::function<void(bool)>)> accessibilityTrust;
        std::function<void()> openAccessibilitySettings;
        std::function<void(std::function<void(SystemNotificationAuthorization)>)> notificationAuthorization;
        std::function<void(std::function<void(bool)>)> requestNotificationAuthorization;
        std::function<void()> openNotificationSettings;
        // The microphone's status and the system's prompt; answered on the GUI thread, later.
        std::function<void(std::function<void(MicrophoneAuthorization)>)> microphoneAuthorization;
        std::function<void(std::function<void(bool)>)> requestMicrophoneAccess;
        std::function<void()> openMicrophoneSettings;
        RecordingMicrophoneDeviceListing listMicrophones;
        std::function<QDateTime()> now;
        // Whether a compositing manager runs, without which desktop icons and widgets cannot be
        // left out of a picture; none: one runs.
        std::function<bool()> isCompositing = {};
    };

    struct PickerOption {
        QString label;
        QVariant value;  // what is stored when the option is chosen
    };

    explicit CaptureSettingsModel(Dependencies dependencies, QObject* parent = nullptr);

    static QList<Pane> panes();
    static QString title(Pane pane);
    Pane selectedPane() const { return m_selectedPane; }
    void selectPane(Pane pane);

    // The pane came on screen: lists the microphones and asks the notification status once.
    void appear();
    // The application became active again: the notification status is asked again, and so is the
    // accessibility trust while its hint is shown.
    void applicationBecameActive();

    // Typed reads: the stored value, or the row's default when absent or of another kind.
    bool flag(CaptureSetting setting) const;
    qint64 integer(CaptureSetting setting) const;
    double real(CaptureSetting setting) const;
    QString text(CaptureSetting setting) const;
    // Writes in the row's kind. A dependent switch follows its leading one off; the microphone
    // switch turned on goes through the permission flow.
    void setFlag(CaptureSetting setting, bool on);
    void setInteger(CaptureSetting setting, qint64 value);
    void setText(CaptureSetting setting, const QString& value);
    // A slider's position: stored snapped to the row's step within its range.
    void setSliderValue(CaptureSetting setting, double value);
    // Off while the leading switch of a dependent pair is off.
    bool isEnabled(CaptureSetting setting) const;

    // Pickers: their options in order, and the one matching the stored value (none: -1).
    QList<PickerOption> options(CaptureSetting setting) const;
    int selectedOption(CaptureSetting setting) const;
    void chooseOption(CaptureSetting setting, int index);

    // The description of a slider row, repeating its value.
    QString valueDescription(CaptureSetting setting) const;

    // The click-highlight colour: the stored "#RRGGBBAA" text, else the default colour.
    QColor mouseHighlightColor() const;
    // Stored opaque.
    void setMouseHighlightColor(const QColor& color);
    void resetMouseHighlightDefaults();
    void resetKeystrokeDefaults();

    // Notes and hints.
    bool showsLivePassthroughHint() const;
    void openAccessibilitySettings();
    FormatNote formatNote() const;
    // The desktop icon and widget switches need a compositing manager and none runs: say so.
    bool showsDesktopCompositorNote() const;
    SystemNotificationAuthorization notificationAuthorization() const { return m_notificationAuthorization; }
    NotificationHint notificationHint() const;
    void allowNotifications();
    void openNotificationSettings();

    // Output naming.
    static QString previewTemplate(const QString& storedTemplate, CaptureOutputKind kind);
    QString fileExtension(CaptureOutputKind kind) const;
    QString filenamePreview(CaptureOutputKind kind) const;
    // Both previews of one refresh share one reading of the clock.
    QDateTime previewDate() const;
    QString filenamePreview(CaptureOutputKind kind, const QDateTime& date) const;
    void resetOutputNamingDefaults();

    // The microphone.
    QList<RecordingMicrophoneDevice> microphoneDevices() const { return m_microphoneDevices; }
    static QString microphoneLabel(const RecordingMicrophoneDevice& device);
    void refreshMicrophoneDevices();
    bool showsPermissionDeniedAlert() const { return m_showPermissionDeniedAlert; }
    // Either button of the alert; Open System Settings opens the microphone settings.
    void dismissPermissionDeniedAlert(bool openSettings);
    void openMicrophoneSettings();

    PreferencesManager& afterCaptureManager() const { return m_deps.afterCapture; }
    UserDefaults& defaults() const { return m_deps.defaults; }

signals:
    // A stored value or the pane's own state changed.
    void changed();
    void selectedPaneChanged();

private:
    void storedValueChanged(const QString& key);
    void handleMicrophoneEnable();
    void setShowPermissionDeniedAlert(bool shown);
    void refreshAccessibilityTrust();
    void refreshNotificationAuthorization();
    void setMicrophoneDevices(QList<RecordingMicrophoneDevice> devices);

    Dependencies m_deps;
    Pane m_selectedPane = Pane::general;
    bool m_accessibilityGranted = true;
    SystemNotificationAuthorization m_notificationAuthorization = SystemNotificationAuthorization::authorized;
    bool m_showPermissionDeniedAlert = false;
    QList<RecordingMicrophoneDevice> m_microphoneDevices;
    bool m_windowDetection;
    bool m_magnifierByDefault;
};
