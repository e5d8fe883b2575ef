#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <expected>
#include <memory>
#include <optional>

// How one recognition run is set up.
struct TextRecognitionSettings {
    // Language identifiers in priority order ("en-US", "vi-VT", "zh-Hans", "ja-JP" …); empty
    // leaves the engine's default (English, plus the script detected when `automaticallyDetectsLanguage`).
    QStringList recognitionLanguages;
    // Words the engine should favour; empty: none.
    QStringList customWords;
    bool usesLanguageCorrection = true;
    bool automaticallyDetectsLanguage = false;
    // Lines lower than this fraction of the image height are dropped; none: no limit.
    std::optional<float> minimumTextHeight;
    bool accurate = true;  // the accurate (slower) level; false: the fast level
    // The image holds one horizontal line of text (glyphs pasted side by side): it is read as one
    // line, without looking for columns and blocks; false: the image is a page laid out freely.
    bool readsSingleLine = false;

    bool operator==(const TextRecognitionSettings&) const = default;
};

// One reading of a recognised line.
struct TextRecognitionReading {
    QString string;
    float confidence = 0;  // 0 … 1

    bool operator==(const TextRecognitionReading&) const = default;
};

// One recognised line of text.
struct TextRecognitionLine {
    // Normalised to the image: the unit square, origin at the lower-left corner, y up.
    QRectF boundingBox;
    float confidence = 0;  // 0 … 1
    // Best first, at most five; the first is the engine's own reading.
    QList<TextRecognitionReading> readings;
    // One normalised box per UTF-16 code unit of the first reading (both units of a surrogate
    // pair share one box; spaces get the gap they cover); empty when the engine cannot tell.
    QList<QRectF> characterBoxes;

    bool operator==(const TextRecognitionLine&) const = default;
};

struct TextRecognitionFailure {
    QString domain;   // "tesseract" for the engine's own failures
    int code = 0;
    QString description;  // user-facing

    bool operator==(const TextRecognitionFailure&) const = default;
};

// Recognises the lines of text of an image. Thread-safe: `recognize` blocks and may run on any
// thread, several calls at once.
class TextRecognitionEngine {
public:
    virtual ~TextRecognitionEngine() = default;
    // The lines in the engine's order; an image without text gives an empty list.
    virtual std::expected<QList<TextRecognitionLine>, TextRecognitionFailure>
    recognize(const QImage& image, const TextRecognitionSettings& settings) const = 0;
};

// The process's engine (Tesseract, from the text recognition module on first use); never destroyed.
const TextRecognitionEngine& sharedTextRecognitionEngine();
