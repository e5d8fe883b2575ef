#pragma once

#include "Platform/PlatformModule.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <expected>
#include <optional>
#include <vector>

enum class BarcodeDetectorErrorCode {
    invalidImage,  // a null image, or one with no pixels
    notInstalled,  // the detector's module could not be loaded
};

struct BarcodeDetectorError {
    BarcodeDetectorErrorCode code = BarcodeDetectorErrorCode::invalidImage;
    QString detail;  // the backend's own words, for the log

    QString description() const;
    bool operator==(const BarcodeDetectorError&) const = default;
};

// One QR code found in an image.
struct QRCodeObservation {
    // The decoded text; none when the code's content has no text form (binary data).
    std::optional<QString> payload;
    // Where the code lies, normalised to the image: the unit square, origin at the image's
    // lower-left corner, y growing upwards.
    QRectF boundingBox;
};

// Finds QR codes (only that symbology) in an image. Thread-safe: calls may run at once on any
// thread and block until the image is decoded.
class BarcodeDetector {
public:
    virtual ~BarcodeDetector() = default;
    // The codes in the order the decoder found them. An image without codes gives an empty list.
    virtual std::expected<std::vector<QRCodeObservation>, BarcodeDetectorError> detectQRCodes(const QImage& image) const = 0;
    // A QR code of `text` (UTF-8) with a quiet zone of 4 modules, each module `moduleSize` by
    // `moduleSize` pixels, black on white; none when the text cannot be encoded.
    virtual std::optional<QImage> makeQRCode(const QString& text, int moduleSize) const = 0;
};

// The detector of the barcode module (dezavovuru-barcodes.so, ZXing-C++), loaded the first time a
// code is read or made: a start maps none of its libraries. When the module cannot be loaded, every
// read fails with `notInstalled` saying why and no code is made; nothing else changes.
class ModuleBarcodeDetector final : public BarcodeDetector {
public:
    using Loader = PlatformModule::LoadedOnce<BarcodeDetector>::Loader;

    explicit ModuleBarcodeDetector(Loader loader);

    // The module's file, looked for in a folder.
    static constexpr QStringView fileName = u"dezavovuru-barcodes.so";

    // The detector of dezavovuru-barcodes.so in `folder`.
    static Loader moduleLoader(const QString& folder);
    // Whether the module is in `folder`, without loading it: `notInstalled`, saying why, when it
    // is not there.
    static std::expected<void, BarcodeDetectorError> installed(const QString& folder);

    std::expected<std::vector<QRCodeObservation>, BarcodeDetectorError> detectQRCodes(const QImage& image) const override;
    std::optional<QImage> makeQRCode(const QString& text, int moduleSize) const override;

private:
    PlatformModule::LoadedOnce<BarcodeDetector> m_detector;
};

// The process's detector, from the module beside the platform; never destroyed.
const BarcodeDetector& sharedBarcodeDetector();
