#include "Features/VideoEditor/Components/VideoEditorVideoDetailsSidebarView.h"

#include "Common/Components/AnnotateSidebarComponents.h"
#include "Shared/Components/PopoverClickThrough.h"
#include "Shared/Components/SidebarSectionHeader.h"
#include "Shared/Extensions/PopupPlacement.h"
#include "Features/VideoEditor/Components/VideoEditorColors.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Shared/Localization/Texts/VideoEditor.h"
#include "Shared/Styles/DesignTokens.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double kVideoDetailRowSpacing = 8;
constexpr int kVideoDetailsCloseSide = 16;

// "xmark" at 10 points in the secondary label colour, the whole 16-point square clickable.
class VideoDetailsCloseButton : public QAbstractButton {
public:
    explicit VideoDetailsCloseButton(QWidget* parent)
        : QAbstractButton(parent)
    {
        setFixedSize(kVideoDetailsCloseSide, kVideoDetailsCloseSide);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor color = SidebarColors::labelSecondary.resolve(palette());
        const QPixmap symbol = tintedSymbol(u"xmark"_s, 10, color, devicePixelRatioF());
        if (!symbol.isNull()) {
            drawCentred(painter, symbol, QRectF(rect()));
            return;
        }
        // Without the icon theme: the cross itself.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap));
        const QRectF cross = QRectF(rect()).adjusted(4, 4, -4, -4);
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.bottomLeft(), cross.topRight());
    }
};

} // namespace

// Rows ------------------------------------------------------------------------------------------------

VideoDetailRowView::VideoDetailRowView(VideoDetailRow row, QWidget* parent)
    : QWidget(parent)
    , m_row(std::move(row))
{
    setToolTip(m_row.value);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize VideoDetailRowView::sizeHint() const
{
    const QFontMetricsF metrics(Typography::labelMedium());
    const double width = metrics.horizontalAdvance(m_row.label) + kVideoDetailRowSpacing + metrics.horizontalAdvance(m_row.value);
    return {int(std::ceil(width)), int(std::ceil(metrics.height()))};
}

QSize VideoDetailRowView::minimumSizeHint() const
{
    const QFontMetricsF metrics(Typography::labelMedium());
    return {int(std::ceil(metrics.horizontalAdvance(m_row.label))), int(std::ceil(metrics.height()))};
}

QRectF VideoDetailRowView::valueRect() const
{
    const QFontMetricsF metrics(Typography::labelMedium());
    const double labelWidth = metrics.horizontalAdvance(m_row.label);
    const double left = std::min(double(width()), labelWidth + kVideoDetailRowSpacing);
    return QRectF(left, 0, std::max(0.0, width() - left), height());
}

QString VideoDetailRowView::shownValue() const
{
    return QFontMetricsF(Typography::labelMedium()).elidedText(m_row.value, Qt::ElideMiddle, valueRect().width());
}

void VideoDetailRowView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(Typography::labelMedium());
    painter.setPen(SidebarColors::labelSecondary.resolve(palette()));
    painter.drawText(QRectF(rect()), Qt::AlignLeft | Qt::AlignVCenter, m_row.label);
    painter.setPen(SidebarColors::labelPrimary.resolve(palette()));
    painter.drawText(valueRect(), Qt::AlignRight | Qt::AlignVCenter, shownValue());
}

// Panel -------------------------------------------------------------------------------------------------

VideoDetailsSidebarView::VideoDetailsSidebarView(VideoEditorState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    outer->addWidget(m_scroll);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(content);
    icon->setPixmap(tintedSymbol(u"info.circle.fill"_s, 14, ZoomColors::primary(), devicePixelRatioF()));
    header->addWidget(icon);
    header->addWidget(new SidebarLabel(L10n::VideoEditor::videoDetails(), Typography::sectionHeader(),
                                       SidebarColors::labelPrimary, content));
    header->addStretch(1);
    m_closeButton = new VideoDetailsCloseButton(content);
    connect(m_closeButton, &QAbstractButton::clicked, this, [this] { m_state.setVideoInfoSidebarVisible(false); });
    header->addWidget(m_closeButton);
    column->addLayout(header);
    column->addWidget(makeSidebarDivider(content));
    m_sectionsColumn = new QVBoxLayout;
    m_sectionsColumn->setContentsMargins(0, 0, 0, 0);
    m_sectionsColumn->setSpacing(16);
    column->addLayout(m_sectionsColumn);
    column->addWidget(makeSidebarDivider(content));
    column->addStretch(1);
    m_scroll->setWidget(content);

    connect(&m_state.timeline(), &VideoEditorTimeline::zoomSegmentsChanged, this, &VideoDetailsSidebarView::refresh);
    connect(&m_state.playbackState(), &VideoEditorPlaybackState::currentTimeChanged, this, &VideoDetailsSidebarView::refresh);
    connect(&m_state.recordingInfo(), &VideoEditorRecordingInfo::recordingMetadataChanged, this,
            &VideoDetailsSidebarView::refresh);
    connect(&m_state.file(), &VideoEditorFile::sourceURLChanged, this, &VideoDetailsSidebarView::refresh);
    connect(&m_state, &VideoEditorState::metadataLoaded, this, &VideoDetailsSidebarView::refresh);
    connect(&m_state, &VideoEditorState::assetChanged, this, &VideoDetailsSidebarView::refresh);
    refresh();
}

void VideoDetailsSidebarView::refresh()
{
    QList<VideoDetailsSection> sections = videoDetailsSections(videoDetailsFacts(m_state));
    if (sections == m_sections && m_sectionsColumn->count() > 0)
        return;
    m_sections = std::move(sections);
    while (QLayoutItem* item = m_sectionsColumn->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    QWidget* content = m_scroll->widget();
    for (const VideoDetailsSection& section : std::as_const(m_sections)) {
        auto* box = new QWidget(content);
        box->setObjectName(section.title);
        auto* rows = new QVBoxLayout(box);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(8);
        rows->addWidget(new SidebarLabel(section.title.toUpper(), Typography::labelSmall(), SidebarColors::labelSecondary, box));
        for (const VideoDetailRow& row : section.rows)
            rows->addWidget(new VideoDetailRowView(row, box));
        m_sectionsColumn->addWidget(box);
        // Added to a panel that may be on screen already.
        box->show();
    }
}

QList<VideoDetailRowView*> VideoDetailsSidebarView::rowViews() const
{
    QList<VideoDetailRowView*> views;
    for (int i = 0; i < m_sectionsColumn->count(); ++i)
        if (QWidget* box = m_sectionsColumn->itemAt(i)->widget())
            views += box->findChildren<VideoDetailRowView*>(QString(), Qt::FindDirectChildrenOnly);
    return views;
}

QStringList VideoDetailsSidebarView::shownSectionTitles() const
{
    QStringList titles;
    for (int i = 0; i < m_sectionsColumn->count(); ++i)
        if (QWidget* box = m_sectionsColumn->itemAt(i)->widget())
            if (auto* title = box->findChild<SidebarLabel*>(QString(), Qt::FindDirectChildrenOnly))
                titles << title->text();
    return titles;
}

// Popover -------------------------------------------------------------------------------------------------

QWidget* showVideoDetailsPopover(VideoEditorState& state, const QRect& anchor, QWidget* parent, const QWidget* control)
{
    auto* popup = new QWidget(parent, Qt::Popup | Qt::FramelessWindowHint);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    closesAndClicksThrough(*popup, control);
    popup->setFixedSize(VideoDetailsSidebarView::popoverSize);
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new VideoDetailsSidebarView(state, popup));

    QObject::connect(&state, &VideoEditorState::sidebarsChanged, popup, [popup, &state] {
        if (!state.isVideoInfoSidebarVisible())
            popup->close();
    });
    // Closed by a click outside or Escape: the flag follows (while the state is there).
    QObject::connect(popup, &QObject::destroyed, &state, [&state] {
        if (state.isVideoInfoSidebarVisible())
            state.setVideoInfoSidebarVisible(false);
    });

    // Under the control, centred on it; over it where the screen has no room below.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::screenAt(anchor.center());
    if (screen)
        popup->move(
            PopupPlacement::beside({.anchor = anchor, .size = popup->size(), .area = screen->availableGeometry()}).frame.topLeft());
    else
        popup->move(anchor.center().x() - popup->width() / 2, anchor.y() + anchor.height());
    if (!state.isVideoInfoSidebarVisible())
        state.setVideoInfoSidebarVisible(true);
    popup->show();
    return popup;
}
