// The upload pane's Paste and Copy Links against another program on the session's X server:
// xclip offers a picture, the pane uploads it, and xclip pastes the links back.

#include "Features/Preferences/Components/PreferencesManualUploadView.h"
#include "ManualUploadPaneRig.h"
#include "Platform/Desktop/UrlOpener.h"
#include "ScriptedPaneDialogs.h"
#include "support/S3rver.h"
#include "support/Session.h"

#include <QClipboard>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray xclipRead()
{
    QProcess xclip;
    xclip.start(u"xclip"_s, {u"-selection"_s, u"clipboard"_s, u"-o"_s});
    EXPECT_TRUE(QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();
    return xclip.readAllStandardOutput();
}

} // namespace

TEST(ManualUploadPaneX11, CtrlVUploadsAPictureAnotherProgramCopiedAndXclipPastesTheLinks)
{
    DZ_REQUIRE_X11();
    DZ_REQUIRE_S3RVER();
    ASSERT_FALSE(QStandardPaths::findExecutable(u"xclip"_s).isEmpty()) << "xclip is one of the test packages";
    ManualUploadPaneRig<S3rverManager> rig;
    const QString picture = rig.cloud.png(u"copied.png"_s);

    // xclip owns the clipboard with the picture until the program copies the link over it.
    QProcess owner;
    owner.start(u"xclip"_s, {u"-quiet"_s, u"-selection"_s, u"clipboard"_s, u"-t"_s, u"image/png"_s, u"-i"_s, picture});
    ASSERT_TRUE(owner.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && data->formats().contains(u"image/png"_s);
    }, 10000));

    // The pane beside a sidebar that holds the focus, as in the settings window.
    ScriptedPaneDialogs dialogs;
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* sidebar = new QListWidget(&window);
    sidebar->addItem(u"Upload"_s);
    layout->addWidget(sidebar);
    layout->addWidget(new PreferencesManualUploadView(rig.model, dialogs, UrlOpener::shared(), &window), 1);
    window.resize(900, 800);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    sidebar->setFocus();
    QTest::keyClick(sidebar, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.service.isUploading(); }, 10000));
    ASSERT_TRUE(rig.settle());
    ASSERT_FALSE(rig.service.errorMessage().has_value()) << rig.service.errorMessage()->toStdString();
    ASSERT_EQ(rig.model.uploadedURLs().size(), 1);
    EXPECT_EQ(rig.cloud.fetch(rig.model.uploadedURLs().front()).body, S3rverManager::contents(picture));

    // Another program pastes the link.
    QGuiApplication::clipboard()->setText(u"something else"_s);
    rig.model.copyLinks();
    EXPECT_EQ(QString::fromUtf8(xclipRead()), rig.model.uploadedURLs().front().toString());
    owner.kill();
    owner.waitForFinished();
}
