#include "App/Wiring/VideoEditorWiring.h"

#include "Common/Components/AppToastManager.h"
#include "Common/Components/AppToastView.h"
#include "Features/VideoEditor/VideoEditorManager.h"
#include "Shared/Localization/Texts/Actions.h"
#include "Shared/Localization/Texts/Common.h"
#include "support/ShownToast.h"
#include "support/Session.h"

#include <QTest>

#include <gtest/gtest.h>

// The process's video editor manager as App wires it: asked for an empty editor, it says on the
// shared toast that the editor is not available.
TEST(VideoEditorWiring, TheManagerSaysTheEditorIsNotAvailable)
{
    DZ_REQUIRE_X11();
    installVideoEditorWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    const QString expected = L10n::Common::featureNotAvailableYet(L10n::Actions::openVideoEditor());

    VideoEditorManager::shared().openEmptyEditor();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownToastMessage() == expected; }, 5000))
        << shownToastMessage().toStdString();
}
