#include "Features/VideoEditor/VideoEditorMainView.h"

#include "Features/VideoEditor/Components/VideoEditorAnimatedGIFView.h"
#include "Features/VideoEditor/Components/VideoEditorExportProgressOverlay.h"
#include "Features/VideoEditor/Components/VideoEditorGIFSettingsPanel.h"
#include "Features/VideoEditor/Components/VideoEditorLeftSidebar.h"
#include "Features/VideoEditor/Components/VideoEditorRightSidebar.h"
#include "Features/VideoEditor/Components/VideoEditorToolbarView.h"
#include "Features/VideoEditor/Components/VideoEditorVideoControlsView.h"
#include "Features/VideoEditor/Components/VideoEditorVideoExportSettingsPanel.h"
#include "Features/VideoEditor/Components/VideoEditorVideoPlayerSection.h"
#include "Features/VideoEditor/Components/VideoEditorVideoTimelineView.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Shared/Extensions/WindowScreenFit.h"
#include "Shared/Styles/DesignTokens.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kMainContentHPadding = 16;
constexpr int kMainContentTopPadding = 12;
constexpr int kMainContentBottomPadding = 12;
constexpr int kMainSidebarAnimationMs = 200;

// Slides a sidebar from 0 to its fixed width `full`, or back to 0 and then removes it with its
// divider. The width is the sidebar's own, never its content's preferred one.
void animateSidebarWidth(QWidget* sidebar, QWidget* divider, bool showing, int full)
{
    auto* animation = new QVariantAnimation(sidebar);
    animation->setDuration(kMainSidebarAnimationMs);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setStartValue(showing ? 0 : sidebar->width());
    animation->setEndValue(showing ? full : 0);
    const QPointer<QWidget> target = sidebar;
    QObject::connect(animation, &QVariantAnimation::valueChanged, sidebar, [target](const QVariant& value) {
        if (target)
            target->setFixedWidth(value.toInt());
    });
    const QPointer<QWidget> line = divider;
    QObject::connect(animation, &QVariantAnimation::finished, sidebar, [target, line, showing, full] {
        if (!target)
            return;
        if (showing) {
            target->setMinimumWidth(0);
            target->setMaximumWidth(QWIDGETSIZE_MAX);
            target->setFixedWidth(full);
            return;
        }
        target->deleteLater();
        if (line)
            line->deleteLater();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace

std::optional<qsizetype> videoEditorCurrentFrameIndex(qsizetype thumbnailCount, double durationSeconds, double currentSeconds)
{
    if (thumbnailCount <= 0 || !std::isfinite(durationSeconds) || !(durationSeconds > 0) || !std::isfinite(currentSeconds))
        return std::nullopt;
    const double position = currentSeconds / durationSeconds * double(thumbnailCount - 1);
    const double clamped = std::clamp(std::trunc(position), 0.0, double(thumbnailCount - 1));
    return qsizetype(clamped);
}

VideoEditorMainView::VideoEditorMainView(VideoEditorState& state, QString primaryActionTitle, std::function<void()> onSave,
                                         std::function<void()> onCancel, Parts parts, QWidget* parent)
    : QWidget(parent), m_state(state), m_parts(std::move(parts))
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(new VideoEditorToolbarView(state));
    root->addWidget(makeLineDivider(Qt::Horizontal));
    // Only the editing area scrolls in a window too low for it: the toolbar and the bottom bar stay
    // in view.
    root->addWidget(WindowScreenFit::scrollingArea(state.isGIF() ? makeGIFContent() : makeVideoContent(),
                                                   u"VideoEditorContentScroll"_s),
                    1);
    const auto run = [](const std::function<void()>& action) {
        return [action] {
            if (action)
                action();
        };
    };
    root->addWidget(new VideoEditorBottomBar(m_parts.bottomBar, state, std::move(primaryActionTitle), run(onCancel), run(onSave),
                                             run(m_parts.closeWindow)));
    installShortcuts();
    m_overlay = new ExportProgressOverlay(state, this);
}

VideoEditorMainView::~VideoEditorMainView() = default;

QWidget* VideoEditorMainView::makeGIFContent()
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* gif = new VideoEditorAnimatedGIFView;
    gif->setMinimumHeight(200);
    gif->setPath(m_state.sourceURL());
    connect(&m_state.file(), &VideoEditorFile::sourceURLChanged, gif, [gif](const QString& path) { gif->setPath(path); });
    layout->addSpacing(kMainContentTopPadding);
    layout->addWidget(gif, 1);
    layout->addSpacing(12);
    layout->addWidget(makeLineDivider(Qt::Horizontal));
    auto* panel = new QWidget;
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(kMainContentHPadding, 8, kMainContentHPadding, kMainContentBottomPadding);
    panelLayout->addWidget(new VideoEditorGIFSettingsPanel(m_state));
    layout->addWidget(panel);
    return content;
}

QWidget* VideoEditorMainView::makeVideoContent()
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* workspace = new QWidget;
    m_workspaceRow = new QHBoxLayout(workspace);
    m_workspaceRow->setContentsMargins(0, 0, 0, 0);
    m_workspaceRow->setSpacing(0);
    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    auto* player = new VideoEditorVideoPlayerSection(m_state);
    player->setMinimumHeight(200);
    columnLayout->addWidget(player, 1);
    auto* controls = new QWidget;
    auto* controlsLayout = new QVBoxLayout(controls);
    controlsLayout->setContentsMargins(kMainContentHPadding, 8, kMainContentHPadding, 4);
    controlsLayout->addWidget(new VideoEditorVideoControlsView(m_state));
    columnLayout->addWidget(controls);
    m_workspaceRow->addWidget(column, 1);
    layout->addWidget(workspace, 1);

    layout->addWidget(makeLineDivider(Qt::Horizontal));
    auto* lower = new QWidget;
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(kMainContentHPadding, kMainContentTopPadding, kMainContentHPadding, kMainContentBottomPadding);
    lowerLayout->setSpacing(8);
    lowerLayout->addWidget(new VideoEditorVideoTimelineView(m_state));
    lowerLayout->addWidget(new VideoExportSettingsPanel(m_state));
    layout->addWidget(lower);

    connect(&m_state, &VideoEditorState::sidebarsChanged, this, [this] { updateSidebars(true); });
    connect(&m_state.frameStrip(), &VideoEditorFrameStrip::frameThumbnailsChanged, this, [this] { updatePreviewImage(); });
    connect(&m_state.timeline(), &VideoEditorTimeline::durationChanged, this, [this] { updatePreviewImage(); });
    connect(&m_state.playbackState(), &VideoEditorPlaybackState::currentTimeChanged, this, [this] { updatePreviewImage(); });
    updateSidebars(false);
    return content;
}

void VideoEditorMainView::updateSidebars(bool animated)
{
    const bool left = m_state.isLeftSidebarVisible();
    // A sidebar sliding out is gone for this purpose already (its pointer is cleared below).
    if (left != bool(m_left)) {
        if (left) {
            m_left = new VideoEditorLeftSidebar(m_state, m_parts.background);
            m_leftDivider = makeLineDivider(Qt::Vertical);
            m_workspaceRow->insertWidget(0, m_leftDivider);
            m_workspaceRow->insertWidget(0, m_left);
            if (animated)
                animateSidebarWidth(m_left, nullptr, true, VideoEditorLeftSidebar::sidebarWidth);
        } else if (animated) {
            animateSidebarWidth(m_left, m_leftDivider, false, VideoEditorLeftSidebar::sidebarWidth);
            m_left = nullptr;
            m_leftDivider = nullptr;
        } else {
            delete m_left;
            delete m_leftDivider;
        }
    }
    const bool right = m_state.isRightSidebarVisible();
    if (right != bool(m_right)) {
        if (right) {
            m_rightDivider = makeLineDivider(Qt::Vertical);
            m_previewIndex.reset();
            auto* sidebar = new VideoEditorRightSidebar(m_state, std::nullopt);
            m_right = sidebar;
            m_workspaceRow->addWidget(m_rightDivider);
            m_workspaceRow->addWidget(m_right);
            updatePreviewImage();
            if (animated)
                animateSidebarWidth(m_right, nullptr, true, VideoEditorRightSidebar::sidebarWidth);
        } else if (animated) {
            animateSidebarWidth(m_right, m_rightDivider, false, VideoEditorRightSidebar::sidebarWidth);
            m_right = nullptr;
            m_rightDivider = nullptr;
        } else {
            delete m_right;
            delete m_rightDivider;
        }
    }
}

void VideoEditorMainView::updatePreviewImage()
{
    auto* sidebar = qobject_cast<VideoEditorRightSidebar*>(m_right.data());
    if (!sidebar)
        return;
    const QList<QImage>& thumbnails = m_state.frameStrip().frameThumbnails();
    const std::optional<qsizetype> index = videoEditorCurrentFrameIndex(
        thumbnails.size(), m_state.duration().seconds(), m_state.playbackState().currentTime().seconds());
    if (index == m_previewIndex)
        return;
    m_previewIndex = index;
    sidebar->setPreviewImage(index ? std::optional<QImage>(thumbnails.at(*index)) : std::nullopt);
}

void VideoEditorMainView::installShortcuts()
{
    auto* upload = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_U), this);
    upload->setContext(Qt::WindowShortcut);
    connect(upload, &QShortcut::activated, this,
            [this] { m_parts.center.post(VideoEditorBottomBar::cloudUploadNotification, &m_state); });
    if (m_state.isGIF())
        return;
    auto* zoom = new QShortcut(QKeySequence(Qt::Key_Z), this);
    zoom->setContext(Qt::WindowShortcut);
    connect(zoom, &QShortcut::activated, this, [this] { m_state.addZoom(m_state.playbackState().currentTime().seconds()); });
    auto* remove = new QShortcut(QKeySequence(Qt::Key_Delete), this);
    remove->setContext(Qt::WindowShortcut);
    const auto syncRemove = [this, remove] { remove->setEnabled(m_state.timeline().selectedZoomId().has_value()); };
    syncRemove();
    connect(&m_state.timeline(), &VideoEditorTimeline::selectedZoomIdChanged, remove, syncRemove);
    connect(remove, &QShortcut::activated, this, [this] {
        if (const std::optional<QUuid> id = m_state.timeline().selectedZoomId())
            m_state.removeZoom(*id);
    });
}

void VideoEditorMainView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_didStartLoading)
        return;
    m_didStartLoading = true;
    const QPointer<VideoEditorState> state = &m_state;
    m_state.loadMetadata([state] {
        if (state)
            state->extractFrames();
    });
}
