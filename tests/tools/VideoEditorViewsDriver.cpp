// Shows the video editor's views over one file as the editor's window will place them, for trying
// them by hand and for screenshots: for a video the background sidebar, the player with its
// transport and the zoom settings side by side, the timeline with its tracks and the export card
// under them; for a GIF its preview above the GIF card. Ctrl+B and Ctrl+Shift+B show or hide the
// sidebars, Ctrl+I the details popover, Space plays or pauses. Not run by the tests.
// Usage: dz_video_editor_views <video or GIF> [--left] [--right] [--info] [--grab <png> [--after <ms>]]
#include "App/SettingsCatalogue.h"
#include "App/Wiring/VideoEditorWiring.h"
#include "Features/VideoEditor/Components/VideoEditorAnimatedGIFView.h"
#include "Features/VideoEditor/Components/VideoEditorGIFSettingsPanel.h"
#include "Features/VideoEditor/Components/VideoEditorLeftSidebar.h"
#include "Features/VideoEditor/Components/VideoEditorRightSidebar.h"
#include "Features/VideoEditor/Components/VideoEditorVideoControlsView.h"
#include "Features/VideoEditor/Components/VideoEditorVideoDetailsSidebarView.h"
#include "Features/VideoEditor/Components/VideoEditorVideoExportSettingsPanel.h"
#include "Features/VideoEditor/Components/VideoEditorVideoPlayerSection.h"
#include "Features/VideoEditor/Components/VideoEditorVideoTimelineView.h"
#include "Platform/MediaPlayer.h"
#include "Platform/PlatformServices.h"
#include "Platform/UserDefaults.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QFrame* viewsDivider(Qt::Orientation orientation)
{
    auto* line = new QFrame;
    line->setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(u"color: palette(mid);"_s);
    return line;
}

// The frame-strip thumbnail at the playhead's share of the duration, as the zoom centre picker shows it.
std::optional<QImage> viewsCurrentFrameImage(VideoEditorState& state)
{
    const auto& thumbnails = state.frameStrip().frameThumbnails();
    const double duration = state.duration().seconds();
    if (thumbnails.isEmpty() || !(duration > 0))
        return std::nullopt;
    const qsizetype count = thumbnails.size();
    const double share = state.playbackState().currentTime().seconds() / duration;
    const qsizetype index = std::min(count - 1, std::max<qsizetype>(0, qsizetype(share * double(count - 1))));
    return thumbnails.at(index);
}

// The workspace row of a video: sidebars built afresh each time they are shown, as the window does.
class ViewsWorkspaceRow : public QWidget {
public:
    explicit ViewsWorkspaceRow(VideoEditorState& state) : m_state(state)
    {
        m_row = new QHBoxLayout(this);
        m_row->setContentsMargins(0, 0, 0, 0);
        m_row->setSpacing(0);
        auto* column = new QWidget;
        auto* columnLayout = new QVBoxLayout(column);
        columnLayout->setContentsMargins(0, 0, 0, 0);
        columnLayout->setSpacing(0);
        auto* player = new VideoEditorVideoPlayerSection(state);
        player->setMinimumHeight(200);
        columnLayout->addWidget(player, 1);
        columnLayout->addWidget(new VideoEditorVideoControlsView(state));
        m_row->addWidget(column, 1);
        QObject::connect(&state, &VideoEditorState::sidebarsChanged, this, [this] { rebuildSidebars(); });
        rebuildSidebars();
    }

private:
    void rebuildSidebars()
    {
        const bool left = m_state.isLeftSidebarVisible();
        if (left != bool(m_left)) {
            if (left) {
                m_left = new VideoEditorLeftSidebar(m_state, videoBackgroundSidebarDependencies());
                m_leftDivider = viewsDivider(Qt::Vertical);
                m_row->insertWidget(0, m_leftDivider);
                m_row->insertWidget(0, m_left);
            } else {
                delete m_left;
                delete m_leftDivider;
            }
        }
        const bool right = m_state.isRightSidebarVisible();
        if (right != bool(m_right)) {
            if (right) {
                m_rightDivider = viewsDivider(Qt::Vertical);
                m_right = new VideoEditorRightSidebar(m_state, viewsCurrentFrameImage(m_state));
                m_row->addWidget(m_rightDivider);
                m_row->addWidget(m_right);
            } else {
                delete m_right;
                delete m_rightDivider;
            }
        }
    }

    VideoEditorState& m_state;
    QHBoxLayout* m_row = nullptr;
    QPointer<QWidget> m_left;
    QPointer<QWidget> m_leftDivider;
    QPointer<QWidget> m_right;
    QPointer<QWidget> m_rightDivider;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: dz_video_editor_views <video or GIF> [--left] [--right] [--info] [--grab <png> [--after <ms>]]\n");
        return 2;
    }
    SettingsCatalogue::registerDefaults(UserDefaults::shared());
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
    bool loaded = false;
    state->loadMetadata([&] { loaded = true; });
    if (!QTest::qWaitFor([&] { return loaded && state->player().status() != MediaPlayer::Status::loading; }, 30000)) {
        std::fprintf(stderr, "loading timed out\n");
        return 1;
    }
    if (!state->isGIF())
        state->extractFrames();

    QWidget window;
    window.setWindowTitle(QFileInfo(state->sourceURL()).fileName());
    auto* main = new QVBoxLayout(&window);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    if (state->isGIF()) {
        auto* gif = new VideoEditorAnimatedGIFView;
        gif->setMinimumHeight(200);
        gif->setPath(state->sourceURL());
        main->addWidget(gif, 1);
        main->addWidget(viewsDivider(Qt::Horizontal));
        main->addWidget(new VideoEditorGIFSettingsPanel(*state));
    } else {
        main->addWidget(new ViewsWorkspaceRow(*state), 1);
        main->addWidget(viewsDivider(Qt::Horizontal));
        auto* bottom = new QWidget;
        auto* bottomLayout = new QVBoxLayout(bottom);
        bottomLayout->setContentsMargins(16, 8, 16, 12);
        bottomLayout->setSpacing(8);
        bottomLayout->addWidget(new VideoEditorVideoTimelineView(*state));
        bottomLayout->addWidget(new VideoExportSettingsPanel(*state));
        main->addWidget(bottom);
    }

    auto* left = new QShortcut(QKeySequence(u"Ctrl+B"_s), &window);
    QObject::connect(left, &QShortcut::activated, [&] { state->setLeftSidebarVisible(!state->isLeftSidebarVisible()); });
    auto* right = new QShortcut(QKeySequence(u"Ctrl+Shift+B"_s), &window);
    QObject::connect(right, &QShortcut::activated, [&] { state->setRightSidebarVisible(!state->isRightSidebarVisible()); });
    auto* info = new QShortcut(QKeySequence(u"Ctrl+I"_s), &window);
    QObject::connect(info, &QShortcut::activated, [&] {
        if (state->isVideoInfoSidebarVisible())
            state->setVideoInfoSidebarVisible(false);
        else
            showVideoDetailsPopover(*state, window.mapToGlobal(QPoint(window.width() - 340, 40)), &window);
    });
    auto* play = new QShortcut(QKeySequence(Qt::Key_Space), &window);
    QObject::connect(play, &QShortcut::activated, [&] { state->togglePlayback(); });

    window.resize(1200, 800);
    window.show();
    if (args.contains(u"--left"_s))
        state->setLeftSidebarVisible(true);
    if (args.contains(u"--right"_s))
        state->setRightSidebarVisible(true);
    if (args.contains(u"--info"_s))
        QTimer::singleShot(500, &window, [&] { info->activated(); });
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
