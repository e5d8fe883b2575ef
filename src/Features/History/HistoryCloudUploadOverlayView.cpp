#include "Features/History/HistoryCloudUploadOverlayView.h"

#include "Common/Components/AppToastSpinnerView.h"
#include "Features/History/HistoryCardAppearance.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>

namespace {
constexpr double kVeilOpacity = 0.52;
constexpr double kOverlaySpacing = 8, kOverlaySideInset = 10;
constexpr double kOverlayTitleSize = 11, kMinimumTitleFactor = 0.85;
constexpr double kSpinnerSize = 16, kSpinnerLine = 2;
constexpr double kCheckSize = 26;
constexpr int kSpinnerTurnMs = 900;

QFont overlayTitleFont(double size)
{
    return historyFont(size, QFont::DemiBold);
}
}  // namespace

HistoryCloudUploadOverlayView::HistoryCloudUploadOverlayView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    m_transition = new QVariantAnimation(this);
    m_transition->setDuration(transitionMs);
    m_transition->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_transition, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_presence = value.toDouble();
        update();
    });
    connect(m_transition, &QVariantAnimation::finished, this, [this] {
        if (m_presence <= 0) {
            m_shownState.reset();
            hide();
        }
    });
    m_spinner = new QVariantAnimation(this);
    m_spinner->setStartValue(0.0);
    m_spinner->setEndValue(360.0);
    m_spinner->setDuration(kSpinnerTurnMs);
    m_spinner->setLoopCount(-1);
    connect(m_spinner, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_spinnerAngle = value.toDouble();
        update();
    });
}

QString HistoryCloudUploadOverlayView::title(HistoryCloudUploadState state)
{
    return state == HistoryCloudUploadState::uploading ? L10n::PreferencesHistory::uploadingToCloud()
                                                       : L10n::PreferencesHistory::uploadedToCloud();
}

void HistoryCloudUploadOverlayView::setState(std::optional<HistoryCloudUploadState> state)
{
    if (m_state == state)
        return;
    const bool wasAbsent = !m_state;
    m_state = state;
    if (state) {
        m_shownState = state;
        if (*state == HistoryCloudUploadState::uploading)
            m_spinner->start();
        else
            m_spinner->stop();
        if (wasAbsent) {
            m_scaledTransition = !m_reduceMotion;
            show();
            raise();
            animatePresence(1);
        }
    } else {
        m_spinner->stop();
        m_scaledTransition = !m_reduceMotion;
        animatePresence(0);
    }
    update();
}

void HistoryCloudUploadOverlayView::animatePresence(double target)
{
    m_transition->stop();
    m_transition->setStartValue(m_presence);
    m_transition->setEndValue(target);
    m_transition->start();
}

void HistoryCloudUploadOverlayView::setPanelScale(double scale)
{
    m_panelScale = scale;
    update();
}

void HistoryCloudUploadOverlayView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    update();
}

double HistoryCloudUploadOverlayView::contentScale() const
{
    return m_scaledTransition ? insertionScale + (1 - insertionScale) * m_presence : 1.0;
}

void HistoryCloudUploadOverlayView::paintEvent(QPaintEvent*)
{
    if (!m_shownState || m_presence <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(m_presence);
    const QRectF bounds(QPointF(0, 0), QSizeF(size()) / m_panelScale);
    p.scale(m_panelScale, m_panelScale);
    QPainterPath clip;
    clip.addRoundedRect(bounds, m_cornerRadius, m_cornerRadius);
    p.setClipPath(clip);
    const QPointF centre = bounds.center();
    p.translate(centre);
    p.scale(contentScale(), contentScale());
    p.translate(-centre);
    p.fillRect(bounds, QColor(0, 0, 0, int(255 * kVeilOpacity)));

    // The icon and the one-line caption, centred as one column.
    const double iconSize = *m_shownState == HistoryCloudUploadState::uploading ? kSpinnerSize : kCheckSize;
    const double width = std::max(0.0, bounds.width() - 2 * kOverlaySideInset);
    QFont font = overlayTitleFont(kOverlayTitleSize);
    QString text = title(*m_shownState);
    const double natural = QFontMetricsF(font).horizontalAdvance(text);
    if (natural > width && natural > 0) {
        font = overlayTitleFont(kOverlayTitleSize * std::max(kMinimumTitleFactor, width / natural));
        text = QFontMetricsF(font).elidedText(text, Qt::ElideRight, width);
    }
    const double textHeight = QFontMetricsF(font).height();
    const double top = centre.y() - (iconSize + kOverlaySpacing + textHeight) / 2;
    const QRectF icon(centre.x() - iconSize / 2, top, iconSize, iconSize);
    if (*m_shownState == HistoryCloudUploadState::uploading) {
        // The program's ring, its stroke inside the icon's square.
        AppToastSpinnerView::paintRing(p, icon.center(), iconSize - kSpinnerLine, m_spinnerAngle, {Qt::white});
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(52, 199, 89));
        p.drawEllipse(icon);
        QPainterPath check;
        check.moveTo(icon.left() + iconSize * 0.28, icon.top() + iconSize * 0.52);
        check.lineTo(icon.left() + iconSize * 0.44, icon.top() + iconSize * 0.68);
        check.lineTo(icon.left() + iconSize * 0.73, icon.top() + iconSize * 0.35);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, iconSize * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(check);
    }
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(bounds.left() + kOverlaySideInset, icon.bottom() + kOverlaySpacing, width, textHeight),
               Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, text);
}
