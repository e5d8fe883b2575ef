#pragma once

#include "Platform/Core/SettingLatin1Key.h"
#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/CaptureError.h"
#include "Services/Capture/ImageFormat.h"
#include "Services/PostCapture/CaptureDownloadSettings.h"

#include <QImage>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <variant>

class AppToastManager;
class Clock;
class DiagnosticLogger;
class ImageSaver;
class SandboxFileAccessing;
class UserDefaults;

// What a download ended with: the file written, a failure (already logged and shown to the
// user), or nothing chosen (the save panel was dismissed, or another one was open).
class CaptureDownloadOutcome {
public:
    static CaptureDownloadOutcome saved(QString filePath) { return CaptureDownloadOutcome(std::move(filePath)); }
    static CaptureDownloadOutcome failed(CaptureError error) { return CaptureDownloadOutcome(std::move(error)); }
    static CaptureDownloadOutcome cancelled() { return CaptureDownloadOutcome(Cancelled{}); }

    // The written file; null unless saved.
    const QString* savedFilePath() const { return std::get_if<QString>(&m_value); }
    // The error; null unless failed.
    const CaptureError* error() const { return std::get_if<CaptureError>(&m_value); }
    bool isCancelled() const { return std::holds_alternative<Cancelled>(m_value); }

    bool operator==(const CaptureDownloadOutcome&) const = default;

private:
    struct Cancelled {
        bool operator==(const Cancelled&) const = default;
    };
    using Value = std::variant<QString, CaptureError, Cancelled>;
    explicit CaptureDownloadOutcome(Value value) : m_value(std::move(value)) {}

    Value m_value;
};

// A kind of file a save panel offers: its name and its extensions (lower case, no dot), the first
// being the one a new name gets.
struct CaptureFileType {
    QString name;
    QStringList extensions;
    bool operator==(const CaptureFileType&) const = default;
};

// What a save panel is asked to show.
struct CaptureSavePanelRequest {
    QString directory;                 // the folder it opens in
    QString fileName;                  // the proposed "name.ext"
    QList<CaptureFileType> fileTypes;  // offered in this order, the first selected; no others allowed
    bool operator==(const CaptureSavePanelRequest&) const = default;
};

// Saves an image that exists only in memory (an in-place annotation, a scrolling capture, a pinned
// image) as a screenshot file: into the export folder under the screenshot template name, or,
// when CaptureDownloadSettingKeys::asksForLocation is a Boolean true, wherever the user chooses in a save panel,
// in the format the chosen extension names. The image writer saves it with the capture-completed
// event on, so the file gets the after-capture actions and the history record of any screenshot.
//
// GUI thread; completions run on the GUI thread.
class CaptureDownloadService {
public:
    // Shows a save panel and answers the chosen path, or none when it was dismissed. An existing
    // file at the chosen path is one the user agreed to replace.
    using SavePanel = std::function<void(const CaptureSavePanelRequest& request, std::function<void(std::optional<QString>)> done)>;

    struct Dependencies {
        ImageSaver& saver;                 // writes the file
        SandboxFileAccessing& fileAccess;  // the export folder
        AppToastManager& toasts;
        DiagnosticLogger& logger;
        const Clock& clock;                // the date in the file name
        // Runs the after-capture actions on a saved file (PostCaptureActionHandler).
        std::function<void(const QString& path)> runAfterCaptureActions;
        SavePanel savePanel = {};          // empty: fileDialogSavePanel()
    };

    static constexpr QLatin1StringView asksForLocationKey = latin1Key<CaptureDownloadSettingKeys::asksForLocation>;
    static constexpr QLatin1StringView lastDirectoryPathKey = latin1Key<CaptureDownloadSettingKeys::lastDirectoryPath>;
    static constexpr double failureToastSeconds = 2.5;

    explicit CaptureDownloadService(Dependencies dependencies);

    // Over the capture engine's writer and the export folder (App's wiring builds it).
    static CaptureDownloadService& shared();

    // `scaleFactor` is the image's pixels per point (the file's resolution); `context` fills the
    // template; the settings are read from `defaults`.
    void download(const QImage& image, double scaleFactor, ImageFormat format, const CaptureContext& context,
                  UserDefaults& defaults, std::function<void(CaptureDownloadOutcome)> done);

    // Where a file goes: without the panel setting, the first free name in the export folder
    // ("base.ext", "base_2.ext" …; a base name with folders keeps them); with it, the path chosen
    // in the panel (none when dismissed, or at once while another panel of this service is open).
    void destinationURL(const QString& suggestedBaseName, const QString& fileExtension,
                        const QList<CaptureFileType>& allowedTypes, UserDefaults& defaults,
                        std::function<void(std::optional<QString>)> done);

    bool isPresentingSavePanel() const { return m_isPresentingSavePanel; }

    // png → PNG; jpg, jpeg → the fallback when it is JPEG, else JPEG at 0.9; webp → WebP;
    // anything else → the fallback. Case-insensitive.
    static ImageFormat imageFormat(QStringView fileExtension, ImageFormat fallback);
    // PNG, JPEG and WebP, in this order.
    static const QList<CaptureFileType>& imageFileTypes();
    // The type holding `extension` first, then the others in their order; unchanged when none
    // holds it.
    static QList<CaptureFileType> fileTypesPreferring(const QString& extension, const QList<CaptureFileType>& types);
    // A Qt file dialog above every other window (the in-place capture's panels too), with folder
    // creation, shown extensions, only the offered types (a name without one of their extensions
    // gets the selected type's) and the overwrite question.
    static SavePanel fileDialogSavePanel();

private:
    std::optional<QString> lastDirectory(const UserDefaults& defaults) const;
    // Logs "Download failed: …", shows the description and answers `failed`.
    CaptureDownloadOutcome fail(const CaptureError& error);

    Dependencies m_deps;
    bool m_isPresentingSavePanel = false;
};
