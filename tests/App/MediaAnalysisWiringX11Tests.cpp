#include "App/Wiring/MediaAnalysisWiring.h"

#include "Services/MediaAnalysis/OfflineToolsPreparer.h"
#include "support/Session.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The process's offline tools preparer as App wires it: started, it finds the text recognition
// and QR code modules and both become ready, while the process maps neither module nor their
// libraries: those are opened by the first recognition or code read.
TEST(MediaAnalysisWiring, ThePreparerFindsTextRecognitionAndQRDetectionWithoutLoadingThem)
{
    DZ_REQUIRE_X11();
    installMediaAnalysisWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    using State = OfflineToolsPreparer::ToolState;
    OfflineToolsPreparer& preparer = OfflineToolsPreparer::shared();

    // Once a process: a second start (by code run earlier here) changes nothing.
    preparer.start(std::nullopt);
    const auto settled = [](State state) { return state == State::ready || state == State::failed; };
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(preparer.textRecognition()) && settled(preparer.qrDetection()); }, 60000));
    EXPECT_EQ(preparer.textRecognition(), State::ready);
    EXPECT_EQ(preparer.qrDetection(), State::ready);
    preparer.waitForWarmUp();
    QFile maps(u"/proc/self/maps"_s);
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    // The modules themselves (this program links Tesseract for tests of its own).
    for (const char* module : {"dezavovuru-textrecognition.so", "dezavovuru-barcodes.so"})
        EXPECT_FALSE(mapped.contains(module)) << module;
}
