#pragma once

#include <QPointer>
#include <QString>
#include <QStringView>
#include <QUrl>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AnnotateWindowDialogs;
class BottomBarButton;
class CloudManaging;
class DiagnosticLogger;
class NotificationCenter;
class QPushButton;
class QVariantAnimation;
class SandboxFileAccessing;
class VideoEditorState;
struct DiagnosticErrorInfo;

// The cloud button of the bar for the state's link and key: its symbol, tooltip, whether it takes
// clicks and the opacity it is drawn at. Uploaded (a link) wins over a known key.
struct VideoEditorCloudButtonLook {
    QString symbol;
    QString tooltip;
    bool isEnabled = true;
    double opacity = 1;
    bool operator==(const VideoEditorCloudButtonLook&) const = default;
};
VideoEditorCloudButtonLook videoEditorCloudButtonLook(const std::optional<QUrl>& cloudURL,
                                                      const std::optional<QString>& cloudKey, bool isUploading);

// The thin line under the bar that shows an upload runs: the accent fill `value` (0–1) of the
// width, drawn only while `active`.
class VideoEditorUploadProgressLine : public QWidget {
    Q_OBJECT
public:
    static constexpr int lineHeight = 3;

    explicit VideoEditorUploadProgressLine(QWidget* parent = nullptr);

    void setValue(double value);
    double value() const { return m_value; }
    void setActive(bool active);
    bool isActive() const { return m_active; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_value = 0;
    bool m_active = false;
};

// The strip along the bottom of the video editor: Cancel, a spacer, the cloud upload button
// (while the cloud is set up and the cards' upload action is on) and the primary button (Ctrl+S,
// a window shortcut), with the upload's progress line below.
//
// The upload sends the edited file as it is on disk: a known key is replaced after the
// "Overwrite Cloud File?" question; on success the link and key go to the state, the link to the
// clipboard and to the quick-access card, a sound plays and closeWindow() runs 0.15 s later; on
// failure it is logged and showUploadError() runs. The bar answers the notification
// cloudUploadNotification posted with its own state as sender. An upload keeps running when the
// bar goes: it then still updates the state (while it lives), the clipboard and the card, but no
// longer the bar or its window. GUI thread; the cloud manager answers on a later turn.
class VideoEditorBottomBar : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        CloudManaging& cloud;
        NotificationCenter& center;
        SandboxFileAccessing& fileAccess;
        DiagnosticLogger& logger;
        AnnotateWindowDialogs& dialogs;
        // The quick-access cards' upload action is switched on.
        std::function<bool()> isUploadActionEnabled;
        // Runs `changed`, for as long as `context` lives, each time the cloud's set-up or the
        // cards' upload action changes, so a bar on screen follows them.
        std::function<void(QObject* context, std::function<void()> changed)> observeCloudButtonInputs;
        // Replaces the clipboard's content with the text.
        std::function<void(const QString&)> copyText;
        // A system sound by name, played only while sounds are on.
        std::function<void(QStringView)> playSound;
        // Attaches the link and key to the quick-access card of that id.
        std::function<void(const QUuid&, const QUrl&, const QString&)> setCloudURL;
        // Tells the user that the upload failed.
        std::function<void(const DiagnosticErrorInfo&)> showUploadError;
    };

    // Posted (with the editor's state as sender) to start this bar's upload.
    static const QString cloudUploadNotification;

    static constexpr int progressUpMilliseconds = 400;
    static constexpr double progressUpValue = 0.8;
    static constexpr int progressDoneMilliseconds = 150;
    static constexpr int minimumVisibleMilliseconds = 600;
    static constexpr int closeDelayMilliseconds = 150;

    VideoEditorBottomBar(Dependencies dependencies, VideoEditorState& state, QString primaryActionTitle,
                         std::function<void()> onCancel, std::function<void()> onConvert, std::function<void()> closeWindow,
                         QWidget* parent = nullptr);
    ~VideoEditorBottomBar() override;

    // The cloud is set up and the cards' upload action is on.
    bool shouldShowCloudButton() const;
    bool isCloudUploading() const { return m_isUploading; }
    double cloudUploadProgress() const;

    // The cloud button's click: asks before replacing a known key, else uploads.
    void cloudButtonClicked();
    // The notification's path: the click's, only while the button could be clicked.
    void handleCloudUploadNotification();
    // Starts the upload now: replaces the state's key when `overwrite`.
    void handleCloudUpload(bool overwrite);

    // Brings the cloud button up to the cloud, the card action and the state.
    void refresh();

    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* primaryButton() const { return m_primary; }
    BottomBarButton* cloudButton() const { return m_cloudButton; }
    VideoEditorUploadProgressLine* progressLine() const { return m_progressLine; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Run;
    friend struct Run;

    void setUploading(bool uploading);
    void animateProgress(double to, int milliseconds, bool easeOut);
    void setProgress(double value);
    static void finishSuccess(const std::shared_ptr<Run>& run, const QUrl& publicURL, const QString& key);

    Dependencies m_deps;
    VideoEditorState& m_state;
    std::function<void()> m_onCancel;
    std::function<void()> m_onConvert;
    std::function<void()> m_closeWindow;
    bool m_isUploading = false;

    QPushButton* m_cancel = nullptr;
    QPushButton* m_primary = nullptr;
    BottomBarButton* m_cloudButton = nullptr;
    VideoEditorUploadProgressLine* m_progressLine = nullptr;
    QVariantAnimation* m_progressAnimation = nullptr;
};
