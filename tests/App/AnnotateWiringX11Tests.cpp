#include "App/Wiring/AnnotateWiring.h"
#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Features/Annotate/Managers/AnnotateWindow.h"
#include "Features/Annotate/Managers/AnnotateWindowController.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/Core/AppPaths.h"
#include "Platform/Core/PrivateTemporaryFolder.h"
#include "Shared/Localization/Texts/AfterCapture.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Shared/Localization/Texts/Common.h"
#include "support/Session.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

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

namespace {

// A 64 × 48 picture written at `path`; its bytes.
QByteArray writePicture(const QString& path)
{
    QImage image(64, 48, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    EXPECT_TRUE(image.save(path));
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The editor the process opens on `path`, with one rectangle drawn and not saved.
AnnotateWindowController* openEdited(AnnotateManager& manager, const QString& path)
{
    manager.openAnnotation(path);
    if (!QTest::qWaitFor([&] { return manager.windowControllers().size() == 1; }))
        return nullptr;
    AnnotateWindowController* controller = manager.windowControllers().constFirst();
    if (!QTest::qWaitForWindowExposed(controller->window()))
        return nullptr;
    controller->state().setAnnotations({AnnotationItem(QUuid::createUuid(), AnnotationType::rectangle(), QRectF(8, 8, 30, 20),
                                                       {.strokeColor = Qt::red, .strokeWidth = 3})});
    controller->state().setHasUnsavedChanges(true);
    return controller;
}

}  // namespace

// A drag-out or a copy of an edited capture in the save folder brings the file up to date; the
// same of a picture of the user's own opened from elsewhere leaves it byte for byte as it was.
TEST(AnnotateWiring, ADragOrACopyRewritesOnlyACaptureOfTheProgramsOwnFolders)
{
    DZ_REQUIRE_X11();
    installAnnotateWiring();
    QTemporaryDir elsewhere;
    const QString saveFolder = SandboxFileAccessManager::shared().resolvedExportDirectoryURL();
    const struct {
        QString path;
        bool rewritten;
    } files[] = {
        {QDir(saveFolder).filePath(u"Handed Over Capture.png"_s), true},
        {elsewhere.filePath(u"object.png"_s), false},
    };
    AnnotateManager& manager = AnnotateManager::shared();
    for (const auto& f : files) {
        for (const bool drag : {false, true}) {
            SCOPED_TRACE(f.path.toStdString() + (drag ? " drag" : " copy"));
            const QByteArray before = writePicture(f.path);
            AnnotateWindowController* controller = openEdited(manager, f.path);
            ASSERT_NE(controller, nullptr);
            if (drag) {
                controller->handleDragStarted();
                controller->handleDragEnded(true);
            } else {
                controller->performCopy();
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.hasOpenWindows(); }));
            const QImage after(f.path);
            EXPECT_EQ(after.size(), QSize(64, 48));
            EXPECT_EQ(contentsOf(f.path) != before, f.rewritten);
            QFile::remove(f.path);
        }
    }
}

// The share menu's Copy File writes "<name>_annotated.png" into the user's own temporary folder
// (0700), readable by the user alone, whatever waits under that name in the shared temporary
// folder: a link planted there leads nowhere.
TEST(AnnotateWiring, ShareMenuFilesGoToThePrivateFolderNotThroughAPlantedLink)
{
    DZ_REQUIRE_X11();
    installAnnotateWiring();
    QTemporaryDir elsewhere;
    const QString source = elsewhere.filePath(u"pic.png"_s);
    writePicture(source);
    const QString victim = elsewhere.filePath(u"victim.txt"_s);
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's own file");
    }
    const QString planted = QDir(QDir::tempPath()).filePath(u"pic_annotated.png"_s);
    QFile::remove(planted);
    ASSERT_TRUE(QFile::link(victim, planted));

    AnnotateManager& manager = AnnotateManager::shared();
    AnnotateWindowController* controller = openEdited(manager, source);
    ASSERT_NE(controller, nullptr);
    auto* share = controller->window()->findChild<QAbstractButton*>(u"shareButton"_s);
    ASSERT_NE(share, nullptr);
    QGuiApplication::clipboard()->clear();
    QTimer::singleShot(0, [] {
        QMenu* menu = nullptr;
        QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }, 10000);
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            if (action->text() == L10n::AfterCapture::copyFileAction())
                action->trigger();
        menu->close();
    });
    share->click();

    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::clipboard()->mimeData()->hasUrls(); }));
    const QString copied = QGuiApplication::clipboard()->mimeData()->urls().value(0).toLocalFile();
    EXPECT_EQ(QFileInfo(copied).fileName(), u"pic_annotated.png"_s);
    const std::expected<QString, FileWriteError> root = PrivateTemporaryFolder::shared().root();
    ASSERT_TRUE(root);
    EXPECT_TRUE(copied.startsWith(*root + u'/')) << copied.toStdString();
    struct stat file {}, folder {};
    ASSERT_EQ(::lstat(QFile::encodeName(copied).constData(), &file), 0);
    ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(copied).absolutePath()).constData(), &folder), 0);
    EXPECT_TRUE(S_ISREG(file.st_mode));
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(QImage(copied).size(), QSize(64, 48));
    EXPECT_EQ(contentsOf(victim), QByteArray("the user's own file"));
    EXPECT_TRUE(QFileInfo(planted).isSymLink());

    controller->forceClose();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !manager.hasOpenWindows(); }));
    QFile::remove(planted);
}
