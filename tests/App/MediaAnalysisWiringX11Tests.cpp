#include "App/Wiring/MediaAnalysisWiring.h"

#include "Services/MediaAnalysis/OfflineToolsPreparer.h"
#include "support/Session.h"

#include <QTest>

#include <gtest/gtest.h>

// The process's offline tools preparer as App wires it: started, it warms up the process's text
// recognition and QR detector (each reads its own sample) and both become ready.
TEST(MediaAnalysisWiring, ThePreparerWarmsUpTextRecognitionAndQRDetection)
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
}
