// Shows the video editor's main view over one file as its window places it, for trying it by hand
// and for screenshots: for a video the sidebars around the player and its transport, the timeline
// and the export card; for a GIF its preview above the GIF card; the toolbar above and the bottom
// bar below (its Save and Cancel do nothing here). The toolbar's keys work as in the editor:
// Ctrl+B and Ctrl+Shift+B for the sidebars, I for the details, Space plays or pauses. Not run by
// the tests.
// Usage: dz_video_editor_views <video or GIF> [--left] [--right] [--info] [--grab <png> [--after <ms>]]
#include "App/SettingsCatalogue.h"
#include "App/Wiring/ProcessWiringInstall.h"
#include "App/Wiring/VideoEditorWiring.h"
#include "Features/VideoEditor/VideoEditorMainView.h"
#include "Platform/Media/MediaPlayer.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Platform/PlatformServices.h"
#include "Platform/Core/UserDefaults.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: dz_video_editor_views <video or GIF> [--left] [--right] [--info] [--grab <png> [--after <ms>]]\n");
        return 2;
    }
    SettingsCatalogue::registerDefaults(UserDefaults::shared());
    installProcessWiring();
    const QString path = args.takeFirst();
    QString grabPath;
    int grabAfterMs = 3000;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--grab"_s && i + 1 < args.size())
            grabPath = args[++i];
        else if (args[i] == u"--after"_s && i + 1 < args.size())
            grabAfterMs = args[++i].toInt();
    }

    auto state = makeVideoEditorState(PlatformServices::shared(), path);
    if (!QTest::qWaitFor([&] { return state->player().status() != MediaPlayer::Status::loading; }, 30000)) {
        std::fprintf(stderr, "loading timed out\n");
        return 1;
    }

    QWidget window;
    window.setWindowTitle(QFileInfo(state->sourceURL()).fileName());
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    VideoEditorMainView::Parts parts{
        .bottomBar = videoEditorBottomBarDependencies(),
        .background = videoBackgroundSidebarDependencies(),
        .center = NotificationCenter::shared(),
        .closeWindow = [&window] { window.close(); },
    };
    layout->addWidget(new VideoEditorMainView(*state, u"Convert"_s, {}, {}, std::move(parts)));

    window.resize(1200, 800);
    window.show();
    if (args.contains(u"--left"_s))
        state->setLeftSidebarVisible(true);
    if (args.contains(u"--right"_s))
        state->setRightSidebarVisible(true);
    if (args.contains(u"--info"_s))
        QTimer::singleShot(500, &window, [&] { state->setVideoInfoSidebarVisible(true); });
    if (!grabPath.isEmpty()) {
        QTimer::singleShot(grabAfterMs, &window, [&] {
            const bool saved = window.grab().save(grabPath);
            std::printf("%s %s\n", saved ? "saved" : "could not save", qPrintable(grabPath));
            app.quit();
        });
    }
    const int code = app.exec();
    state->setVideoInfoSidebarVisible(false);
    return code;
}
