#pragma once

#include <QObject>
#include <QString>

class FeatureAvailability;

// The warm-up of on-device text recognition and QR detection at launch, and the availability of
// on-device translation; observable. GUI thread.
class OfflineToolsPreparer : public QObject {
    Q_OBJECT
public:
    enum class ToolState { idle, preparing, ready, failed };
    enum class TranslationState { unavailable, checking, installed, needsDownload, unsupported };

    explicit OfflineToolsPreparer(const FeatureAvailability& availability, QObject* parent = nullptr);

    static OfflineToolsPreparer& shared();
    // Not built yet: says so.
    void start(const QString& preferredLanguageIdentifier);

    ToolState textRecognition() const { return m_textRecognition; }
    ToolState qrDetection() const { return m_qrDetection; }
    TranslationState translation() const { return m_translation; }
    // The first-use text while text recognition is being prepared, else "Extracting content...".
    QString recognitionProgressMessage() const;

signals:
    // Any of the three states changed.
    void stateChanged();

private:
    const FeatureAvailability& m_availability;
    ToolState m_textRecognition = ToolState::idle;
    ToolState m_qrDetection = ToolState::idle;
    TranslationState m_translation = TranslationState::checking;
};
