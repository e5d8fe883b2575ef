// The QR code detector the process loads from its module on first use, and its failures without it.

#include "Platform/Text/BarcodeDetector.h"
#include "Platform/PlatformModule.h"
#include "Platform/Text/ZXingBarcodeDetector.h"
#include "support/UnloadableModuleFolders.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kBarcodeModule = u"dezavovuru-barcodes.so"_s;

} // namespace

TEST(ModuleBarcodeDetector, TheProcessDetectorWorksThroughTheModuleBesideThePlatform)
{
    ASSERT_TRUE(QFile::exists(PlatformModule::folder() + u'/' + kBarcodeModule)) << PlatformModule::folder().toStdString();
    const QString text = u"https://example.org/dezavovuru?q=1"_s;
    const std::optional<QImage> made = sharedBarcodeDetector().makeQRCode(text, 4);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(*made, *ZXingBarcodeDetector().makeQRCode(text, 4));
    const auto found = sharedBarcodeDetector().detectQRCodes(*made);
    ASSERT_TRUE(found.has_value()) << found.error().description().toStdString();
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ(found->front().payload, text);
    // The detector's own refusals come through unchanged.
    const auto refused = sharedBarcodeDetector().detectQRCodes(QImage());
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().code, BarcodeDetectorErrorCode::invalidImage);
}

TEST(ModuleBarcodeDetector, AMissingOrBrokenModuleFailsEveryReadAsNotInstalled)
{
    const UnloadableModuleFolders folders(kBarcodeModule, u"dezavovuru-imageprocessing.so"_s);
    ASSERT_TRUE(folders.isValid());
    const QImage code = *ZXingBarcodeDetector().makeQRCode(u"code"_s, 4);
    for (const QString& path : folders.paths()) {
        SCOPED_TRACE(path.toStdString());
        const ModuleBarcodeDetector detector(ModuleBarcodeDetector::moduleLoader(path));
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto found = detector.detectQRCodes(code);
            ASSERT_FALSE(found.has_value());
            EXPECT_EQ(found.error().code, BarcodeDetectorErrorCode::notInstalled);
            EXPECT_TRUE(found.error().description().startsWith(u"QR code detection is not installed"_s));
            EXPECT_TRUE(found.error().description().contains(kBarcodeModule)) << found.error().description().toStdString();
            EXPECT_FALSE(detector.makeQRCode(u"code"_s, 4).has_value());
        }
    }
}
