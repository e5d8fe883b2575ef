#include "Platform/Text/BarcodeDetector.h"

#include <utility>

using namespace Qt::StringLiterals;

QString BarcodeDetectorError::description() const
{
    switch (code) {
    case BarcodeDetectorErrorCode::invalidImage:
        return u"The image could not be read."_s;
    case BarcodeDetectorErrorCode::notInstalled:
        return u"QR code detection is not installed: its module could not be loaded (%1)."_s.arg(detail);
    }
    return u"The image could not be read."_s;
}

ModuleBarcodeDetector::ModuleBarcodeDetector(Loader loader) : m_detector(std::move(loader)) {}

ModuleBarcodeDetector::Loader ModuleBarcodeDetector::moduleLoader(const QString& folder)
{
    return [folder] { return PlatformModule::object<BarcodeDetector>(folder, fileName.toString(), "dz_barcode_detector", u"detector"_s); };
}

std::expected<void, BarcodeDetectorError> ModuleBarcodeDetector::installed(const QString& folder)
{
    if (const auto present = PlatformModule::present(folder, fileName.toString()); !present)
        return std::unexpected(BarcodeDetectorError{BarcodeDetectorErrorCode::notInstalled, present.error()});
    return {};
}

std::expected<std::vector<QRCodeObservation>, BarcodeDetectorError> ModuleBarcodeDetector::detectQRCodes(const QImage& image) const
{
    const auto& loaded = m_detector.get();
    if (!loaded)
        return std::unexpected(BarcodeDetectorError{BarcodeDetectorErrorCode::notInstalled, loaded.error()});
    return (*loaded)->detectQRCodes(image);
}

std::optional<QImage> ModuleBarcodeDetector::makeQRCode(const QString& text, int moduleSize) const
{
    const auto& loaded = m_detector.get();
    if (!loaded)
        return std::nullopt;
    return (*loaded)->makeQRCode(text, moduleSize);
}

const BarcodeDetector& sharedBarcodeDetector()
{
    static const auto* detector = new ModuleBarcodeDetector(ModuleBarcodeDetector::moduleLoader(PlatformModule::folder()));
    return *detector;
}
