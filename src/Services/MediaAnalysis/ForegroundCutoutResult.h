#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <expected>
#include <functional>
#include <optional>

// What the foreground-subject service answers: the subject lifted from an image, with its own
// verdict on an automatic crop around it.
enum class ForegroundAutoCropDecision {
    suggested,
    skippedNoOpaquePixels,
    skippedTouchesEdge,
    skippedSubjectTooSmall,
    skippedNotMeaningful,
};

// The decision's stored and logged form: its case name ("suggested", "skippedTouchesEdge", …).
QString rawValue(ForegroundAutoCropDecision decision);
// The decision with that exact raw value, or none.
std::optional<ForegroundAutoCropDecision> foregroundAutoCropDecision(const QString& rawValue);

struct ForegroundCutoutResult {
    QImage fullCanvasImage;  // the subject on a transparent canvas of the input's pixel size
    // Pixels of the input image, origin top-left; present only with `suggested`.
    std::optional<QRectF> suggestedAutoCropRect;
    ForegroundAutoCropDecision autoCropDecision = ForegroundAutoCropDecision::skippedNoOpaquePixels;
};

struct ForegroundCutoutError {
    enum class Kind { cutoutFailed, unsupportedOS, noSubjectDetected, imageConversionFailed };
    Kind kind = Kind::cutoutFailed;
    QString underlyingDescription;  // the wrapped error's description, for cutoutFailed

    // The user-facing text of the kind.
    QString description() const;
    // For the log: the kind as its code, and the wrapped error's text when there is one.
    qint64 code() const { return qint64(kind); }
    std::optional<QString> underlying() const
    {
        return underlyingDescription.isEmpty() ? std::nullopt : std::optional<QString>(underlyingDescription);
    }
};

using ForegroundCutoutOutcome = std::expected<ForegroundCutoutResult, ForegroundCutoutError>;
// Lifts the subject of an image (off the GUI thread) and calls `done` once, on the GUI thread.
using ForegroundCutoutExtractor = std::function<void(const QImage& image, std::function<void(ForegroundCutoutOutcome)> done)>;
