#include "App/Wiring/AnnotateWiring.h"
#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Features/Annotate/Managers/AnnotateWindow.h"
#include "Features/Annotate/Managers/AnnotateWindowController.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/Core/AppPaths.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Shared/Localization/Texts/Common.h"
#include "support/Session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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

// A capture that was only pinned is still in the program's hidden captures folder: the editor's
// "Save as" button and its save-as command open the save panel in the export folder. A file
// elsewhere keeps its own folder.
TEST(AnnotateWiring, SaveAsOfATemporaryCaptureOpensInTheExportFolder)
{
    DZ_REQUIRE_X11();
    installAnnotateWiring();
    const QString exportFolder = SandboxFileAccessManager::shared().resolvedExportDirectoryURL();
    QTemporaryDir elsewhere;
    const struct {
        QString folder;
        QString proposed;
    } cases[] = {
        {TempCaptureManager::shared().tempCaptureDirectory(), exportFolder},
        {elsewhere.path(), elsewhere.path()},
    };
    AnnotateManager& manager = AnnotateManager::shared();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        ASSERT_TRUE(QDir().mkpath(c.folder));
        const QString path = QDir(c.folder).filePath(u"Pinned Capture.png"_s);
        QImage image(64, 48, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(path));
        manager.openAnnotation(path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return manager.windowControllers().size() == 1; }));
        AnnotateWindowController* controller = manager.windowControllers().constFirst();
        const QPointer<AnnotateWindow> window = controller->window();
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
        QAbstractButton* saveAs = nullptr;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->text() == L10n::Common::saveAs())
                saveAs = button;
        ASSERT_NE(saveAs, nullptr);

        const std::function<void()> ways[] = {[&] { saveAs->click(); }, [&] { controller->performSaveAs(); }};
        for (const auto& openPanel : ways) {
            QString opened;
            QTimer::singleShot(0, [&] {
                QFileDialog* panel = nullptr;
                QTest::qWaitFor([&] { return (panel = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); }, 10000);
                if (!panel)
                    return;
                opened = panel->directory().absolutePath();
                panel->reject();
            });
            openPanel();
            EXPECT_EQ(opened, QDir(c.proposed).absolutePath());
        }
        window->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !manager.hasOpenWindows(); }));
        QFile::remove(path);
    }
}
