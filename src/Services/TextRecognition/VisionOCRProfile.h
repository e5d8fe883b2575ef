#pragma once

#include "Services/TextRecognition/OCRTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct TextRecognitionSettings;

// One named set of recognizer settings, with the confidence a run made with it must reach and
// whether it expects Chinese, Japanese or Korean text.
struct VisionOCRProfile {
    QString id;
    QStringList recognitionLanguages; // empty leaves the engine's default
    QStringList customWords; // empty leaves the engine's default
    bool usesLanguageCorrection = true;
    bool automaticallyDetectsLanguage = false;
    std::optional<float> minimumTextHeight; // a fraction of the image height
    float minimumAcceptableConfidence = 0;
    bool prefersCJKContent = false;

    // Applies the profile to settings made for one run; every run is at the accurate level.
    void configure(TextRecognitionSettings& settings) const;

    static const VisionOCRProfile& defaultInterface();
    static const VisionOCRProfile& vietnameseInterface();
    static const VisionOCRProfile& spanishInterface();
    static const VisionOCRProfile& russianInterface();
    static const VisionOCRProfile& frenchInterface();
    static const VisionOCRProfile& germanInterface();
    static const VisionOCRProfile& japaneseInterface();
    static const VisionOCRProfile& koreanInterface();
    static const VisionOCRProfile& simplifiedChineseInterface();
    static const VisionOCRProfile& traditionalChineseInterface();
    static const VisionOCRProfile& denseDocument();
    static const VisionOCRProfile& cjkRecovery();
    static const VisionOCRProfile& autoRecovery();

    // The primary profile: "code" for code content, else the preferred language's interface
    // profile, else the content type's default.
    static VisionOCRProfile resolve(const OCRRequest& request);
    // The fallbacks of the first series.
    static QList<VisionOCRProfile> recoveryProfiles(const OCRRequest& request, const VisionOCRProfile& primary);
    // The profiles of the retries on an enhanced or rearranged copy; none for code.
    static QList<VisionOCRProfile> enhancedRecoveryProfiles(const OCRRequest& request, const VisionOCRProfile& primary);

    bool operator==(const VisionOCRProfile&) const = default;
};
