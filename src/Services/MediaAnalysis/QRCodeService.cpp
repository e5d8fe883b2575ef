#include "Services/MediaAnalysis/QRCodeService.h"

#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/MediaAnalysis/QRPayloadClassifier.h"
#include "Shared/Extensions/ReadingOrder.h"

#include <QElapsedTimer>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

using namespace Qt::StringLiterals;

QString description(QRCodeService::WarmUpError error)
{
    switch (error) {
    case QRCodeService::WarmUpError::sampleUnavailable:
        return u"The QR code sample could not be made."_s;
    case QRCodeService::WarmUpError::sampleNotDecoded:
        return u"The QR code detector could not read its sample."_s;
    }
    return u"The QR code detector could not be prepared."_s;
}

QString QRCodeService::WarmUpFailure::description() const
{
    if (const auto* own = std::get_if<WarmUpError>(&error))
        return ::description(*own);
    return std::get<BarcodeDetectorError>(error).description();
}

QRCodeService::QRCodeService(const BarcodeDetector& detector, DiagnosticLogger& logger)
    : m_detector(detector), m_logger(logger)
{
}

QRCodeService& QRCodeService::shared()
{
    static QRCodeService instance(sharedBarcodeDetector(), DiagnosticLogger::shared());
    return instance;
}

QString QRCodeService::warmUpSampleText()
{
    return u"https://vuro.app/dezavovuru"_s;
}

QFuture<QRCodeService::DetectOutcome> QRCodeService::detect(const QImage& image) const
{
    return QtConcurrent::run([this, image] { return detectBlocking(image); });
}

QFuture<QRCodeService::WarmUpOutcome> QRCodeService::warmUp() const
{
    return QtConcurrent::run([this] { return warmUpBlocking(); });
}

QRCodeService::DetectOutcome QRCodeService::detectBlocking(const QImage& image) const
{
    auto observations = m_detector.detectQRCodes(image);
    if (!observations)
        return std::unexpected(observations.error());

    QRCodeDetectionResult result;
    std::vector<QRCodeDetection> found;
    for (const QRCodeObservation& observation : *observations) {
        if (!observation.payload) {
            ++result.unsupportedPayloadCount;
            continue;
        }
        if (observation.payload->trimmed().isEmpty())
            continue;
        found.push_back({*observation.payload, observation.boundingBox,
                         QRPayloadClassifier::classify(*observation.payload)});
    }

    // The first of several codes with one payload (exact text) stays, with its own rectangle.
    QSet<QString> seen;
    for (QRCodeDetection& detection : found) {
        if (seen.contains(detection.payload))
            continue;
        seen.insert(detection.payload);
        result.detections.push_back(std::move(detection));
    }
    ReadingOrder::sort(result.detections, [](const QRCodeDetection& d) -> const QRectF& { return d.boundingBox; });
    return result;
}

QRCodeService::WarmUpOutcome QRCodeService::warmUpBlocking() const
{
    const QString sample = warmUpSampleText();
    const std::optional<QImage> image = m_detector.makeQRCode(sample, 8);
    if (!image || image->isNull())
        return std::unexpected(WarmUpFailure{WarmUpError::sampleUnavailable});

    QElapsedTimer timer;
    timer.start();
    const DetectOutcome outcome = detectBlocking(*image);
    if (!outcome)
        return std::unexpected(WarmUpFailure{outcome.error()});
    const qint64 elapsed = timer.elapsed();
    if (outcome->detections.empty() || outcome->detections.front().payload != sample)
        return std::unexpected(WarmUpFailure{WarmUpError::sampleNotDecoded});

    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::ocr, u"QR detector warmed up"_s,
                 {{u"duration"_s, QString::number(elapsed)}});
    return {};
}
