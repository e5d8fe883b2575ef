#include "Features/Recording/Overlays/RecordingCameraPreviewView.h"

#include "Shared/Localization/Texts/Camera.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr QColor kBorderColor(255, 255, 255, 217);  // white at 0.85
constexpr int kLabelMargin = 12;
constexpr int kLabelPixelSize = 13;

// The part of `image` that covers `target`'s aspect about its centre.
QRectF coveringSource(QSizeF image, QSizeF target)
{
    if (target.isEmpty() || image.isEmpty())
        return QRectF(QPointF(0, 0), image);
    const double scale = std::max(target.width() / image.width(), target.height() / image.height());
    const QSizeF shown = target / scale;
    return QRectF(QPointF((image.width() - shown.width()) / 2, (image.height() - shown.height()) / 2), shown);
}

}  // namespace

RecordingCameraPreviewView::RecordingCameraPreviewView(QWidget* parent)
    : QWidget(parent), m_unavailableLabel(new QLabel(L10n::Camera::disconnected(), this))
{
    m_unavailableLabel->setAlignment(Qt::AlignCenter);
    m_unavailableLabel->setWordWrap(true);
    QFont font = m_unavailableLabel->font();
    font.setPixelSize(kLabelPixelSize);
    font.setWeight(QFont::Medium);
    m_unavailableLabel->setFont(font);
    QPalette palette = m_unavailableLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_unavailableLabel->setPalette(palette);
    m_unavailableLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_unavailableLabel->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kLabelMargin, 0, kLabelMargin, 0);
    layout->addWidget(m_unavailableLabel);
}

void RecordingCameraPreviewView::showFrame(const QImage& frame)
{
    m_frame = frame;
    ++m_frames;
    if (m_pictureVisible)
        update();
}

void RecordingCameraPreviewView::setCameraAvailable(bool available)
{
    m_pictureVisible = available;
    m_unavailableLabel->setVisible(!available);
    update();
}

void RecordingCameraPreviewView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds = rect();
    // Corners left clear: transparent with a compositing manager, cut by the window's shape without.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(bounds, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPainterPath panel;
    panel.addRoundedRect(bounds, cornerRadius, cornerRadius);
    painter.fillPath(panel, Qt::black);
    if (m_pictureVisible && !m_frame.isNull()) {
        painter.save();
        painter.setClipPath(panel);
        painter.drawImage(bounds, m_frame, coveringSource(QSizeF(m_frame.size()), bounds.size()));
        painter.restore();
    }
    const double inset = borderWidth / 2;
    QPainterPath border;
    border.addRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), cornerRadius - inset, cornerRadius - inset);
    painter.setPen(QPen(kBorderColor, borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(border);
}
