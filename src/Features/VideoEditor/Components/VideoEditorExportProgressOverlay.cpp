#include "Features/VideoEditor/Components/VideoEditorExportProgressOverlay.h"

#include "Features/VideoEditor/Components/VideoEditorColors.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Shared/Localization/Texts/VideoEditor.h"
#include "Shared/Styles/DesignTokens.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kExportOverlaySymbolSize = 32;
constexpr int kExportOverlayPulseMilliseconds = 1000;
constexpr double kExportOverlayPulseLow = 0.35;
// The card's shadow: black at 30 %, blur radius 20, 10 points down.
constexpr double kExportOverlayShadowOpacity = 0.3;
constexpr int kExportOverlayShadowBlur = 20;
constexpr int kExportOverlayShadowOffsetY = 10;

// The film symbol in the accent colour, drawn at the opacity the pulse gives it.
class ExportOverlayPulsingSymbol : public QWidget {
public:
    explicit ExportOverlayPulsingSymbol(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(kExportOverlaySymbolSize + 8, kExportOverlaySymbolSize + 8);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setPulseOpacity(double opacity)
    {
        m_opacity = opacity;
        update();
    }
    double pulseOpacity() const { return m_opacity; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setOpacity(m_opacity);
        drawCentred(painter, tintedSymbol(u"film"_s, kExportOverlaySymbolSize, ZoomColors::primary(), devicePixelRatioF()), rect());
    }

private:
    double m_opacity = 1;
};

QFont exportOverlayFont(int pixelSize, QFont::Weight weight, bool monospaced = false)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    if (monospaced) {
        // Digits of one width, so the percentage does not jitter as it counts.
        font.setFamilies({u"monospace"_s});
        font.setStyleHint(QFont::Monospace);
        font.setFixedPitch(true);
    }
    return font;
}

QLabel* exportOverlayLabel(const QFont& font, QPalette::ColorRole role, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setForegroundRole(role);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

float exportProgressFillFraction(float progress)
{
    if (std::isnan(progress))
        return 0;
    return std::clamp(progress, 0.0f, 1.0f);
}

int exportProgressPercent(float progress)
{
    const float scaled = exportProgressFillFraction(progress) * 100.0f;
    return std::clamp(int(std::trunc(scaled)), 0, 100);
}

// --- ExportProgressBar

ExportProgressBar::ExportProgressBar(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(animationMilliseconds);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_shown = value.toDouble();
        update();
    });
}

void ExportProgressBar::setProgress(float progress)
{
    const double target = exportProgressFillFraction(progress);
    if (target == m_target)
        return;
    m_target = target;
    m_animation->stop();
    if (!isVisible()) {
        m_shown = target;
        update();
        return;
    }
    m_animation->setStartValue(m_shown);
    m_animation->setEndValue(target);
    m_animation->start();
}

double ExportProgressBar::fillWidth() const { return std::max(0.0, width() * m_shown); }

void ExportProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF track = rect();
    const double radius = barHeight / 2.0;
    painter.setBrush(withOpacity(QColor(142, 142, 147), 0.3));
    painter.drawRoundedRect(track, radius, radius);

    const double fill = fillWidth();
    if (fill <= 0)
        return;
    QLinearGradient gradient(track.topLeft(), QPointF(track.left() + fill, track.top()));
    gradient.setColorAt(0, ZoomColors::primary());
    gradient.setColorAt(1, ZoomColors::primaryDark());
    painter.setBrush(gradient);
    painter.drawRoundedRect(QRectF(track.left(), track.top(), fill, track.height()), radius, radius);
}

// --- ExportProgressOverlay

ExportProgressOverlay::ExportProgressOverlay(VideoEditorState& state, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);

    m_card = new QWidget(this);
    m_card->setFixedWidth(cardWidth);
    auto* column = new QVBoxLayout(m_card);
    column->setContentsMargins(cardPadding, cardPadding, cardPadding, cardPadding);
    column->setSpacing(cardSpacing);

    auto* symbol = new ExportOverlayPulsingSymbol(m_card);
    m_symbol = symbol;
    column->addWidget(symbol, 0, Qt::AlignHCenter);

    m_title = exportOverlayLabel(exportOverlayFont(16, QFont::DemiBold), QPalette::WindowText, m_card);
    m_title->setText(L10n::VideoEditor::exportingVideo());
    column->addWidget(m_title);

    auto* progressBlock = new QVBoxLayout;
    progressBlock->setSpacing(8);
    m_bar = new ExportProgressBar(m_card);
    progressBlock->addWidget(m_bar);
    m_percent = exportOverlayLabel(exportOverlayFont(13, QFont::Medium, true), QPalette::PlaceholderText, m_card);
    progressBlock->addWidget(m_percent);
    column->addLayout(progressBlock);

    m_status = exportOverlayLabel(exportOverlayFont(12, QFont::Normal), QPalette::PlaceholderText, m_card);
    m_status->setWordWrap(true);
    column->addWidget(m_status);

    auto* pulse = new QVariantAnimation(this);
    pulse->setDuration(kExportOverlayPulseMilliseconds);
    pulse->setKeyValueAt(0, 1.0);
    pulse->setKeyValueAt(0.5, kExportOverlayPulseLow);
    pulse->setKeyValueAt(1, 1.0);
    pulse->setEasingCurve(QEasingCurve::InOutSine);
    pulse->setLoopCount(-1);
    connect(pulse, &QVariantAnimation::valueChanged, symbol,
            [symbol](const QVariant& value) { symbol->setPulseOpacity(value.toDouble()); });
    m_pulseAnimation = pulse;

    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
    connect(&m_state, &VideoEditorState::exportProgressChanged, this, &ExportProgressOverlay::refresh);
    refresh();
}

ExportProgressOverlay::~ExportProgressOverlay() = default;

QRect ExportProgressOverlay::cardRect() const { return m_card->geometry(); }

QString ExportProgressOverlay::percentText() const { return m_percent->text(); }
QString ExportProgressOverlay::statusText() const { return m_status->text(); }
QString ExportProgressOverlay::titleText() const { return m_title->text(); }

bool ExportProgressOverlay::isPulsing() const { return m_pulseAnimation->state() == QAbstractAnimation::Running; }

void ExportProgressOverlay::refresh()
{
    const float progress = m_state.exportProgress();
    m_bar->setProgress(progress);
    m_percent->setText(QString::number(exportProgressPercent(progress)) + u'%');
    m_status->setText(m_state.exportStatusMessage());
    placeCard();
    if (m_state.isExporting()) {
        if (parentWidget())
            setGeometry(parentWidget()->rect());
        show();
        raise();
    } else {
        hide();
    }
}

void ExportProgressOverlay::placeCard()
{
    const QSize size(cardWidth, m_card->heightForWidth(cardWidth) > 0 ? m_card->heightForWidth(cardWidth)
                                                                       : m_card->sizeHint().height());
    m_card->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

bool ExportProgressOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        placeCard();
    }
    return QWidget::eventFilter(watched, event);
}

void ExportProgressOverlay::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeCard();
    m_pulseAnimation->start();
}

void ExportProgressOverlay::hideEvent(QHideEvent* event)
{
    m_pulseAnimation->stop();
    QWidget::hideEvent(event);
}

void ExportProgressOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, float(dimOpacity)));

    // The shadow: rings of falling opacity around the card moved down, a cheap blur.
    const QRectF card = QRectF(m_card->geometry()).translated(0, kExportOverlayShadowOffsetY);
    painter.setPen(Qt::NoPen);
    for (int ring = kExportOverlayShadowBlur; ring > 0; ring -= 2) {
        const double share = 1.0 - double(ring) / kExportOverlayShadowBlur;
        painter.setBrush(QColor::fromRgbF(0, 0, 0, float(kExportOverlayShadowOpacity * share * share * 0.15)));
        const QRectF grown = card.adjusted(-ring / 2.0, -ring / 2.0, ring / 2.0, ring / 2.0);
        painter.drawRoundedRect(grown, cardCornerRadius + ring / 2.0, cardCornerRadius + ring / 2.0);
    }
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawRoundedRect(QRectF(m_card->geometry()), cardCornerRadius, cardCornerRadius);
}
