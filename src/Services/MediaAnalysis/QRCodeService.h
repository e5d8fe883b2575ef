#pragma once

#include "Platform/Text/BarcodeDetector.h"
#include "Services/MediaAnalysis/QRCodeDetectionResult.h"

#include <QFuture>
#include <QImage>
#include <QString>

#include <expected>
#include <variant>

class DiagnosticLogger;

// Finds and decodes the QR codes of an image, and warms the detector up once at launch.
// Holds no state of its own; concurrent calls are safe.
class QRCodeService {
public:
    enum class WarmUpError {
        sampleUnavailable,  // the sample code image cannot be made
        sampleNotDecoded,   // the detector did not give back the sample's text
    };

    // Why the warm-up failed: its own reason, or the detector's error unchanged.
    struct WarmUpFailure {
        std::variant<WarmUpError, BarcodeDetectorError> error;

        QString description() const;
        bool operator==(const WarmUpFailure&) const = default;
    };

    using DetectOutcome = std::expected<QRCodeDetectionResult, BarcodeDetectorError>;
    using WarmUpOutcome = std::expected<void, WarmUpFailure>;

    QRCodeService(const BarcodeDetector& detector, DiagnosticLogger& logger);

    // The process's service over ZXing and the diagnostic log; never destroyed.
    static QRCodeService& shared();

    // The text of the warm-up's sample code.
    static QString warmUpSampleText();

    // Decodes on the global thread pool. Continue with `.then(context, …)` to get the answer on
    // the context's thread. Fails only with the detector's error.
    QFuture<DetectOutcome> detect(const QImage& image) const;
    // Makes a sample code, decodes it on the global thread pool and logs "QR detector warmed up"
    // with the detection's duration; logs nothing on failure.
    QFuture<WarmUpOutcome> warmUp() const;

    // The same work on the calling thread.
    DetectOutcome detectBlocking(const QImage& image) const;
    WarmUpOutcome warmUpBlocking() const;

private:
    const BarcodeDetector& m_detector;
    DiagnosticLogger& m_logger;
};

QString description(QRCodeService::WarmUpError error);
