#include "Features/VideoEditor/Components/VideoEditorVideoTimelineFrameStrip.h"

#include "Common/Components/AppToastSpinnerView.h"
#include "Features/VideoEditor/Components/VideoEditorTimelineGeometry.h"
#include "Shared/Localization/Texts/VideoEditorTimeline.h"
#include "Shared/Styles/DesignTokens.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <cmath>

namespace {

// The system's regular spinner is 32 points; the notice draws it at 0.8 of that.
constexpr double kFrameStripSpinnerSize = 32 * 0.8;
constexpr double kFrameStripNoticeSpacing = 8;

}  // namespace

VideoEditorVideoTimelineFrameStrip::VideoEditorVideoTimelineFrameStrip(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(int(VideoEditorFrameStripGeometry::height));
    m_spinner = new QVariantAnimation(this);
    m_spinner->setStartValue(0.0);
    m_spinner->setEndValue(360.0);
    m_spinner->setDuration(1000);
    m_spinner->setLoopCount(-1);
    connect(m_spinner, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_spinnerAngle = value.toDouble();
        update();
    });
}

VideoEditorVideoTimelineFrameStrip::~VideoEditorVideoTimelineFrameStrip() = default;

void VideoEditorVideoTimelineFrameStrip::setContent(const QList<QImage>& thumbnails, bool isLoading)
{
    m_thumbnails = thumbnails;
    m_isLoading = isLoading;
    m_cache = QPixmap();
    updateSpinner();
    update();
}

bool VideoEditorVideoTimelineFrameStrip::showsLoading() const
{
    return VideoEditorFrameStripGeometry::showsLoading(m_isLoading, m_thumbnails.size());
}

QSize VideoEditorVideoTimelineFrameStrip::sizeHint() const { return QSize(400, int(VideoEditorFrameStripGeometry::height)); }

void VideoEditorVideoTimelineFrameStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), VideoEditorFrameStripGeometry::cornerRadius, VideoEditorFrameStripGeometry::cornerRadius);
    painter.setClipPath(clip);
    if (showsLoading())
        paintLoading(painter);
    else
        paintThumbnails(painter);
}

void VideoEditorVideoTimelineFrameStrip::paintThumbnails(QPainter& painter)
{
    const qreal ratio = devicePixelRatioF();
    if (m_cache.isNull() || m_cache.deviceIndependentSize() != QSizeF(size()) || m_cache.devicePixelRatio() != ratio) {
        m_cache = QPixmap((QSizeF(size()) * ratio).toSize());
        m_cache.setDevicePixelRatio(ratio);
        m_cache.fill(Qt::transparent);
        QPainter cache(&m_cache);
        cache.setRenderHint(QPainter::SmoothPixmapTransform);
        const int count = int(m_thumbnails.size());
        for (int i = 0; i < count; ++i) {
            const QRectF cell = VideoEditorFrameStripGeometry::cellRect(i, count, QSizeF(size()));
            const QImage& image = m_thumbnails[i];
            cache.save();
            cache.setClipRect(cell);
            cache.drawImage(VideoEditorFrameStripGeometry::fillRect(image.deviceIndependentSize(), cell), image);
            cache.restore();
        }
    }
    painter.drawPixmap(QPointF(0, 0), m_cache);
}

void VideoEditorVideoTimelineFrameStrip::paintLoading(QPainter& painter)
{
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, 0.2f));
    const QFont& font = Typography::labelSmall();
    const QString text = L10n::VideoEditorTimeline::extractingFrames();
    const QFontMetricsF metrics(font);
    const double textWidth = metrics.horizontalAdvance(text);
    const double total = kFrameStripSpinnerSize + kFrameStripNoticeSpacing + textWidth;
    const double left = (width() - total) / 2;
    const QRectF spinner(left, (height() - kFrameStripSpinnerSize) / 2, kFrameStripSpinnerSize, kFrameStripSpinnerSize);
    const QColor secondary = SidebarColors::labelSecondary.resolve(palette());

    // The program's ring, its stroke inside the spinner's square.
    AppToastSpinnerView::paintRing(painter, spinner.center(), kFrameStripSpinnerSize - 2, m_spinnerAngle, {secondary});

    painter.setFont(font);
    painter.setPen(secondary);
    painter.drawText(QRectF(spinner.right() + kFrameStripNoticeSpacing, 0, textWidth + 1, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
}

void VideoEditorVideoTimelineFrameStrip::resizeEvent(QResizeEvent* event)
{
    m_cache = QPixmap();
    QWidget::resizeEvent(event);
}

void VideoEditorVideoTimelineFrameStrip::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateSpinner();
}

void VideoEditorVideoTimelineFrameStrip::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateSpinner();
}

// The spinner turns only while the notice is on screen.
void VideoEditorVideoTimelineFrameStrip::updateSpinner()
{
    const bool spin = showsLoading() && isVisible();
    if (spin && m_spinner->state() != QAbstractAnimation::Running)
        m_spinner->start();
    else if (!spin && m_spinner->state() == QAbstractAnimation::Running)
        m_spinner->stop();
}
