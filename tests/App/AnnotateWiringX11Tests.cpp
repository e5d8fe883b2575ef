#include "App/Wiring/AnnotateWiring.h"
#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Features/Annotate/Managers/AnnotateWindow.h"
#include "Features/Annotate/Managers/AnnotateWindowController.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/Core/AppPaths.h"
#include "support/Session.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The process's editor as the program wires it: a capture file in the temporary home opens in a
// window of its own on that image, and closing the window leaves no editor open.
TEST(AnnotateWiring, ACaptureFileOpensInAnEditorWindowThatCloses)
{
    DZ_REQUIRE_X11();
    installAnnotateWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    const QDir folder(AppPaths::shared().applicationSupport());
    ASSERT_TRUE(folder.mkpath(u"."_s));
    const QString path = folder.filePath(u"Annotate Wiring Capture.png"_s);
    QImage image(64, 48, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(path));

    AnnotateManager& manager = AnnotateManager::shared();
    ASSERT_FALSE(manager.hasOpenWindows());
    manager.openAnnotation(path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.windowControllers().size() == 1; }));

    AnnotateWindowController* controller = manager.windowControllers().constFirst();
    EXPECT_EQ(controller->state().sourceURL(), QUrl::fromLocalFile(path));
    ASSERT_TRUE(controller->state().sourceImage().has_value());
    EXPECT_EQ(controller->state().sourceImage()->size(), QSize(64, 48));
    const QPointer<AnnotateWindow> window = controller->window();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));

    window->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !manager.hasOpenWindows(); }));
    QFile::remove(path);
}
