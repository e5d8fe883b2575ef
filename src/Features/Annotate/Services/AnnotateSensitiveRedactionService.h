#pragma once

#include "Features/Annotate/Services/AnnotateSensitiveDataDetector.h"
#include "Features/Annotate/Services/AnnotateTextRecognizer.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <expected>
#include <memory>
#include <variant>

// One recognised line; `bounds` in image coordinates (below).
struct AnnotateSensitiveOCRLine {
    QString text;
    QRectF bounds;
    float confidence = 0;
    bool operator==(const AnnotateSensitiveOCRLine&) const = default;
};

// An area to cover, in image coordinates, standardised and inside the image.
struct AnnotateSensitiveRedactionRegion {
    AnnotateSensitiveDataKind kind;
    QRectF bounds;
    float confidence = 0;  // 0 … 0.98
    bool operator==(const AnnotateSensitiveRedactionRegion&) const = default;
};

struct AnnotateSensitiveRedactionResult {
    QList<AnnotateSensitiveRedactionRegion> regions;
    bool operator==(const AnnotateSensitiveRedactionResult&) const = default;
};

enum class AnnotateSensitiveRedactionError { imageUnavailable, textRecognitionFailed };
// Fixed English texts.
QString description(AnnotateSensitiveRedactionError error);

// Why a scan gave no result: the service's own failure or the recogniser's, passed on unchanged.
struct AnnotateSensitiveRedactionFailure {
    std::variant<AnnotateSensitiveRedactionError, AnnotateTextRecognitionError> error;
    // What the user reads.
    QString description() const;
    // The name of the error's type, for the log.
    QString typeName() const;
    bool operator==(const AnnotateSensitiveRedactionFailure&) const = default;
};

// Finds where in an image sensitive text is: recognises all text of the image on the device,
// runs the detector on every line, adds the payment-card layout rules (a number split over the
// boxes of one row, an expiry date next to its label, a cardholder name below the number), pads
// every finding and merges overlapping areas. Nothing leaves the machine.
//
// Image coordinates: the image's size in points (its pixel size when that is empty), origin at
// the top-left corner, y down. Holds no mutable state; detectRegions() blocks and may run on any
// thread, several calls at once.
class AnnotateSensitiveRedactionService {
public:
    using Outcome = std::expected<AnnotateSensitiveRedactionResult, AnnotateSensitiveRedactionFailure>;

    // Without a recogniser every scan fails with textRecognitionFailed.
    explicit AnnotateSensitiveRedactionService(std::shared_ptr<const AnnotateTextRecognizer> recognizer,
                                               AnnotateSensitiveDataDetector detector = {});

    // One accurate recognition pass over the whole image; a null image fails with imageUnavailable
    // without recognising.
    Outcome detectRegions(const QImage& image) const;

    // A box normalised to the image (origin bottom-left, y up) in image coordinates.
    static QRectF imageRect(const QRectF& normalizedBox, QSizeF imageSize);
    // Card layout regions, then pattern regions of every line, merged.
    static QList<AnnotateSensitiveRedactionRegion> extractRegions(const QList<RecognizedTextObservation>& observations,
                                                                  QSizeF imageSize, const AnnotateSensitiveDataDetector& detector);
    // Card numbers of every row, then expiry dates and cardholder names; none without a card number.
    static QList<AnnotateSensitiveRedactionRegion> contextualRegions(const QList<AnnotateSensitiveOCRLine>& lines,
                                                                     QSizeF imageSize);
    // One pass: a region joins the first earlier one that its rectangle meets once that one is
    // grown by 2 points left and right and 4 points above and below.
    static QList<AnnotateSensitiveRedactionRegion> mergeOverlappingRegions(const QList<AnnotateSensitiveRedactionRegion>& regions);

private:
    std::shared_ptr<const AnnotateTextRecognizer> m_recognizer;
    AnnotateSensitiveDataDetector m_detector;
};
