#pragma once

#include "Services/Diagnostics/DiagnosticError.h"
#include "Services/MediaAnalysis/DadevovizaTranslationLanguage.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <expected>
#include <functional>
#include <optional>

class DiagnosticLogger;
class TranslationBackend;
class UserDefaults;

// The warm-up of on-device text recognition and QR detection at launch, and the availability of
// on-device translation; observable. GUI thread.
class OfflineToolsPreparer : public QObject {
    Q_OBJECT
public:
    enum class ToolState { idle, preparing, ready, failed };
    enum class TranslationState { unavailable, checking, installed, needsDownload, unsupported };

    struct TranslationPair {
        DadevovizaTranslationLanguage source;
        DadevovizaTranslationLanguage target;
        bool operator==(const TranslationPair&) const = default;
    };

    using WarmUpOutcome = std::expected<void, DiagnosticErrorInfo>;

    struct Dependencies {
        // Blocking; run one after the other off the GUI thread, text recognition first.
        std::function<WarmUpOutcome(const std::optional<QString>& preferredLanguageIdentifier)> warmUpTextRecognition;
        std::function<WarmUpOutcome()> warmUpQRDetection;
        // None when this computer has no translator.
        TranslationBackend* translation = nullptr;
        const UserDefaults& defaults;  // CaptureSettingKeys::translateTargetLanguage
        // The system's preferred languages, for the default target.
        std::function<QStringList()> preferredLanguages;
        DiagnosticLogger& logger;
    };

    explicit OfflineToolsPreparer(Dependencies dependencies, QObject* parent = nullptr);
    ~OfflineToolsPreparer() override;

    // Over the process's recognition service, QR detector, translator and settings (App's wiring
    // builds it).
    static OfflineToolsPreparer& shared();

    // Once per process: marks both tools preparing, warms them up in the background at low
    // priority and checks the translation pair. Returns at once; a later call does nothing.
    void start(const std::optional<QString>& preferredLanguageIdentifier);
    // Asks the translator about translationPair() and publishes the answer; never fails.
    void refreshTranslation();

    ToolState textRecognition() const { return m_textRecognition; }
    ToolState qrDetection() const { return m_qrDetection; }
    TranslationState translation() const { return m_translation; }
    // The stored target language, from English (from Vietnamese when the target is English).
    TranslationPair translationPair() const;
    // The first-use text while text recognition is being prepared, else "Extracting content...".
    QString recognitionProgressMessage() const;

    // Waits until the background warm-up has ended (for an orderly shutdown).
    void waitForWarmUp();

signals:
    // Any of the three states changed.
    void stateChanged();

private:
    void finishText(bool succeeded);
    void finishQR(bool succeeded);
    void setTranslation(TranslationState state);

    Dependencies m_deps;
    QThreadPool m_pool;
    ToolState m_textRecognition = ToolState::idle;
    ToolState m_qrDetection = ToolState::idle;
    TranslationState m_translation = TranslationState::checking;
};

QString toString(OfflineToolsPreparer::TranslationState state);
