#include "Platform/BarcodeDetector.h"

#include "Platform/PlatformModule.h"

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

ModuleBarcodeDetector::ModuleBarcodeDetector(Loader loader)
    : m_loader(std::move(loader))
    , m_detector(std::unexpected(QString()))
{
}

ModuleBarcodeDetector::Loader ModuleBarcodeDetector::moduleLoader(const QString& folder)
{
    return [folder]() -> std::expected<const BarcodeDetector*, QString> {
        using Factory = const BarcodeDetector* (*)();
        const auto factory = PlatformModule::resolve(folder, u"dezavovuru-barcodes.so"_s, "dz_barcode_detector");
        if (!factory)
            return std::unexpected(factory.error());
        if (const BarcodeDetector* detector = reinterpret_cast<Factory>(*factory)())
            return detector;
        return std::unexpected(u"the barcode module gave no detector"_s);
    };
}

const std::expected<const BarcodeDetector*, QString>& ModuleBarcodeDetector::detector() const
{
    std::call_once(m_loaded, [this] { m_detector = m_loader(); });
    return m_detector;
}

std::expected<std::vector<QRCodeObservation>, BarcodeDetectorError> ModuleBarcodeDetector::detectQRCodes(const QImage& image) const
{
    const auto& loaded = detector();
    if (!loaded)
        return std::unexpected(BarcodeDetectorError{BarcodeDetectorErrorCode::notInstalled, loaded.error()});
    return (*loaded)->detectQRCodes(image);
}

std::optional<QImage> ModuleBarcodeDetector::makeQRCode(const QString& text, int moduleSize) const
{
    const auto& loaded = detector();
    if (!loaded)
        return std::nullopt;
    return (*loaded)->makeQRCode(text, moduleSize);
}

const BarcodeDetector& sharedBarcodeDetector()
{
    static const auto* detector = new ModuleBarcodeDetector(ModuleBarcodeDetector::moduleLoader(PlatformModule::folder()));
    return *detector;
}
