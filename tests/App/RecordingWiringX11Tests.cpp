#include "App/Wiring/RecordingWiring.h"

#include "Common/Components/AppToastManager.h"
#include "Common/Components/AppToastView.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Shared/Localization/Texts/Actions.h"
#include "Shared/Localization/Texts/Common.h"
#include "support/ShownToast.h"
#include "support/Session.h"

#include <QTest>

#include <gtest/gtest.h>

// The process's recording coordinator as App wires it: asked to start a recording, it says on
// the shared toast that recording is not available and hands the caller's session back at once.
TEST(RecordingWiring, TheCoordinatorSaysRecordingIsNotAvailableAndEndsTheSession)
{
    DZ_REQUIRE_X11();
    installRecordingWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    const QString expected = L10n::Common::featureNotAvailableYet(L10n::Actions::recordVideo());

    bool ended = false;
    RecordingCoordinator::shared().showToolbar(QRectF(100, 100, 400, 300), RecordingCaptureMode::area, std::nullopt,
                                               [&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownToastMessage() == expected; }, 5000))
        << shownToastMessage().toStdString();
}
