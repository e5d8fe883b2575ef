#pragma once

#include "Platform/Text/BarcodeDetector.h"

// ZXing-C++ behind BarcodeDetector; the barcode module's detector.
class ZXingBarcodeDetector final : public BarcodeDetector {
public:
    std::expected<std::vector<QRCodeObservation>, BarcodeDetectorError> detectQRCodes(const QImage& image) const override;
    std::optional<QImage> makeQRCode(const QString& text, int moduleSize) const override;
};
