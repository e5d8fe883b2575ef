#include "Features/Recording/Components/OvetRecordingBarView.h"

#include "Features/Recording/Components/OvetPressableButtonStyle.h"
#include "Features/Recording/Models/RecordingAnnotationState.h"
#include "Features/Recording/Models/RecordingLimits.h"
#include "Features/Recording/RecordingToolbarState.h"
#include "Platform/X11/OverlayWindowState.h"
#include "Services/ScreenRecording/RecordingAudioLevelMeter.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "Shared/Localization/Texts/OvetRecord.h"
#include "Shared/Localization/Texts/RecordingToolbar.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

using namespace Qt::StringLiterals;

namespace Theme = OvetDadevovizaTheme;

namespace {

QFont systemFont(int pixelSize, QFont::Weight weight)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// The widest the time text can be in `font`: every digit as the widest digit, so the text keeps
// one width from second to second.
int timeTextWidth(const QFont& font)
{
    const QFontMetricsF metrics(font);
    QChar widest = u'0';
    for (char16_t d = u'0'; d <= u'9'; ++d)
        if (metrics.horizontalAdvance(QChar(d)) > metrics.horizontalAdvance(widest))
            widest = QChar(d);
    QString sample = RecordingLimits::barTimeText(0, RecordingOutputMode::video);
    for (QChar& c : sample)
        if (c.isDigit())
            c = widest;
    return int(std::ceil(metrics.horizontalAdvance(sample)));
}

// A widget holding `child` with extra room on its left and right.
QWidget* padded(QWidget* child, int left, int right, QWidget* parent)
{
    auto* room = new QWidget(parent);
    auto* layout = new QHBoxLayout(room);
    layout->setContentsMargins(left, 0, right, 0);
    layout->setSpacing(0);
    layout->addWidget(child, 0, Qt::AlignVCenter);
    return room;
}

}  // namespace

// --- Glyph button

OvetBarIconButton::OvetBarIconButton(ColorScheme scheme, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), m_scheme(scheme)
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(side, side);
    setAttribute(Qt::WA_Hover);
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

void OvetBarIconButton::setLook(const QString& systemName, bool isSelected, const QString& label)
{
    m_systemName = systemName;
    m_isSelected = isSelected;
    setToolTip(label);
    setAccessibleName(label);
    update();
}

std::optional<QColor> OvetBarIconButton::backgroundColor() const
{
    if (m_isSelected)
        return Theme::selectedBackground(m_scheme);
    if (m_isHovered && isEnabled())
        return Theme::hoverBackground(m_scheme);
    return std::nullopt;
}

void OvetBarIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    if (const std::optional<QColor> fill = backgroundColor()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(*fill);
        painter.drawRoundedRect(bounds, cornerRadius, cornerRadius);
    }
    const QColor colour = !isEnabled() ? Theme::iconDisabled(m_scheme) : m_isSelected ? Theme::selectedIcon(m_scheme) : Theme::icon(m_scheme);
    drawCentred(painter, tintedSymbol(m_systemName, symbolSize, colour, devicePixelRatioF()), bounds);
}

void OvetBarIconButton::enterEvent(QEnterEvent* event)
{
    m_isHovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void OvetBarIconButton::leaveEvent(QEvent* event)
{
    m_isHovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// --- Level meter

int OvetMicrophoneLevelView::litBars(float level, bool isActive)
{
    if (!isActive)
        return 0;
    int lit = 0;
    for (float threshold : barThresholds)
        if (level >= threshold)
            ++lit;
    return lit;
}

OvetMicrophoneLevelView::OvetMicrophoneLevelView(RecordingAudioLevelMeter* meter, ColorScheme scheme, QWidget* parent)
    : QWidget(parent), m_meter(meter), m_scheme(scheme)
{
    setFixedSize(sizeHint());
    if (meter)
        connect(meter, &RecordingAudioLevelMeter::levelChanged, this, qOverload<>(&QWidget::update));
}

void OvetMicrophoneLevelView::setActive(bool active)
{
    if (m_isActive == active)
        return;
    m_isActive = active;
    update();
}

int OvetMicrophoneLevelView::litBarCount() const
{
    return litBars(m_meter ? m_meter->level() : 0, m_isActive);
}

QSize OvetMicrophoneLevelView::sizeHint() const
{
    const int bars = int(barThresholds.size());
    return {glyphSize + spacing + bars * barWidth + (bars - 1) * spacing, height};
}

void OvetMicrophoneLevelView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double middle = height / 2.0;
    drawCentred(painter, tintedSymbol(u"mic"_s, glyphSize, Theme::secondaryText(m_scheme), devicePixelRatioF()),
                QRectF(0, 0, glyphSize, height));
    const int lit = litBarCount();
    painter.setPen(Qt::NoPen);
    double x = glyphSize + spacing;
    for (int i = 0; i < int(barThresholds.size()); ++i) {
        const double barHeight = 6 + 3 * i;
        painter.setBrush(i < lit ? Theme::brandBlue() : Theme::divider(m_scheme));
        painter.drawRoundedRect(QRectF(x, middle - barHeight / 2, barWidth, barHeight), 1, 1);
        x += barWidth + spacing;
    }
}

// --- Grip

OvetDraggerGrip::OvetDraggerGrip(ColorScheme scheme, QWidget* parent) : QWidget(parent), m_scheme(scheme)
{
    setFixedSize(sizeHint());
    setToolTip(L10n::OvetRecord::dragToMove());
}

void OvetDraggerGrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::secondaryText(m_scheme));
    // Two columns and three rows of 3-point dots, 3 points apart, centred.
    const double dot = 3, gap = 3;
    const double left = (width() - (2 * dot + gap)) / 2;
    const double top = (height() - (3 * dot + 2 * gap)) / 2;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            painter.drawEllipse(QRectF(left + column * (dot + gap), top + row * (dot + gap), dot, dot));
}

// --- Stop button

OvetRecordingStopButton::OvetRecordingStopButton(QWidget* parent) : QAbstractButton(parent), m_spin(new QVariantAnimation(this))
{
    setFocusPolicy(Qt::NoFocus);
    setText(L10n::RecordingToolbar::stop());
    setFont(systemFont(13, QFont::Medium));
    setFixedSize(sizeHint());
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(360.0);
    m_spin->setDuration(900);
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_angle = value.toDouble();
        update();
    });
}

void OvetRecordingStopButton::setBusy(bool busy)
{
    if (m_isBusy == busy)
        return;
    m_isBusy = busy;
    if (busy)
        m_spin->start();
    else
        m_spin->stop();
    update();
}

QSize OvetRecordingStopButton::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return {int(std::ceil(metrics.horizontalAdvance(text()))) + 2 * horizontalPadding, height};
}

void OvetRecordingStopButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::danger());
    painter.drawRoundedRect(bounds, cornerRadius, cornerRadius);
    if (!m_isBusy) {
        painter.setOpacity(OvetPressableButtonStyle::labelOpacity(*this));
        painter.setPen(Qt::white);
        painter.setFont(font());
        painter.drawText(bounds, Qt::AlignCenter, text());
        return;
    }
    // The small indeterminate indicator over the centre.
    const double diameter = 12;
    const QRectF ring(bounds.center() - QPointF(diameter / 2, diameter / 2), QSizeF(diameter, diameter));
    QPen pen(Qt::white, 2);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(ring, int((90 - m_angle) * 16), 270 * 16);
}

// --- Bar

OvetRecordingBarView::OvetRecordingBarView(ScreenRecordingManager& recorder, RecordingAudioLevelMeter* audioLevelMeter,
                                           RecordingAnnotationState& annotationState, RecordingToolbarState& state,
                                           Callbacks callbacks, ColorScheme scheme, QWidget* parent)
    : QWidget(parent), m_recorder(recorder), m_annotationState(annotationState), m_state(state), m_callbacks(std::move(callbacks)),
      m_scheme(scheme)
{
    setAccessibleName(L10n::RecordingToolbar::statusBarAccessibility());

    m_grip = new OvetDraggerGrip(scheme, this);
    m_pause = new OvetBarIconButton(scheme, [this] { m_recorder.togglePause(); }, this);
    m_time = new QLabel(this);
    m_time->setFont(systemFont(14, QFont::Normal));
    m_time->setFixedWidth(timeTextWidth(m_time->font()));
    m_time->setAlignment(Qt::AlignCenter);
    m_level = new OvetMicrophoneLevelView(audioLevelMeter, scheme);
    m_levelRoom = padded(m_level, 0, 4, this);
    m_annotate = new OvetBarIconButton(scheme, [this] { m_annotationState.togglePen(); }, this);
    m_stop = new OvetRecordingStopButton();
    connect(m_stop, &QAbstractButton::clicked, this, [this] {
        if (m_callbacks.onStop)
            m_callbacks.onStop();
    });

    auto* row = new QHBoxLayout(this);
    // 8 points at the ends; the tallest items (32) centred in the 44-point row.
    row->setContentsMargins(8, (barHeight - OvetBarIconButton::side) / 2, 8, (barHeight - OvetBarIconButton::side) / 2);
    row->setSpacing(4);
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->addWidget(m_grip, 0, Qt::AlignVCenter);
    row->addWidget(m_pause, 0, Qt::AlignVCenter);
    row->addWidget(padded(m_time, 6, 6, this), 0, Qt::AlignVCenter);
    row->addWidget(m_levelRoom, 0, Qt::AlignVCenter);
    row->addWidget(m_annotate, 0, Qt::AlignVCenter);
    // The pen draws in a window over the area, which cannot be placed there on every desktop.
    m_annotate->setVisible(!OverlayWindowState::coversOutputAsFullScreen());
    row->addWidget(padded(m_stop, 4, 0, this), 0, Qt::AlignVCenter);
    m_annotate->installEventFilter(this);

    connect(&m_recorder, &ScreenRecordingManager::stateChanged, this, &OvetRecordingBarView::updateRecorderState);
    connect(&m_recorder, &ScreenRecordingManager::elapsedSecondsChanged, this, &OvetRecordingBarView::updateTime);
    connect(&m_state, &RecordingToolbarState::isStoppingChanged, this, &OvetRecordingBarView::updateStopping);
    connect(&m_state, &RecordingToolbarState::outputModeChanged, this, [this] {
        updateTime();
        updateMicrophone();
    });
    connect(&m_state, &RecordingToolbarState::captureMicrophoneChanged, this, &OvetRecordingBarView::updateMicrophone);
    connect(&m_annotationState, &RecordingAnnotationState::annotationEnabledChanged, this, &OvetRecordingBarView::updateAnnotation);

    updateRecorderState();
    updateStopping();
    updateMicrophone();
    updateAnnotation();
}

double OvetRecordingBarView::annotateButtonCenterX() const
{
    const QRect frame = m_annotate->geometry();
    return frame.x() + frame.width() / 2.0;
}

void OvetRecordingBarView::updateRecorderState()
{
    const bool paused = m_recorder.isPaused();
    m_pause->setLook(paused ? u"play.fill"_s : u"pause.fill"_s, false,
                     paused ? L10n::RecordingToolbar::resumeRecording() : L10n::RecordingToolbar::pauseRecording());
    QPalette palette = m_time->palette();
    palette.setColor(QPalette::WindowText, paused ? Theme::secondaryText(m_scheme) : Theme::icon(m_scheme));
    m_time->setPalette(palette);
    m_time->setAccessibleName(paused ? L10n::RecordingToolbar::recordingPaused() : L10n::RecordingToolbar::recordingInProgress());
    m_level->setActive(m_recorder.isRecording());
    updateTime();
}

void OvetRecordingBarView::updateTime()
{
    m_time->setText(RecordingLimits::barTimeText(m_recorder.elapsedSeconds(), m_state.outputMode()));
    const QString duration = m_recorder.formattedDuration();
    m_time->setAccessibleDescription(duration);
    m_stop->setAccessibleName(L10n::RecordingToolbar::stopRecordingAccessibility(duration));
}

void OvetRecordingBarView::updateStopping()
{
    const bool stopping = m_state.isStopping();
    m_pause->setEnabled(!stopping);
    m_annotate->setEnabled(!stopping);
    m_stop->setEnabled(!stopping);
    m_stop->setBusy(stopping);
    m_stop->setToolTip(stopping ? L10n::OvetRecord::savingRecording() : L10n::RecordingToolbar::stopRecordingHint());
}

void OvetRecordingBarView::updateMicrophone()
{
    m_levelRoom->setVisible(m_state.recordsMicrophone());
}

void OvetRecordingBarView::updateAnnotation()
{
    const bool on = m_annotationState.isAnnotationEnabled();
    m_annotate->setLook(on ? u"pencil.tip.crop.circle.fill"_s : u"pencil.tip.crop.circle"_s, on,
                        on ? L10n::RecordingToolbar::disableAnnotations() : L10n::RecordingToolbar::enableAnnotations());
}

void OvetRecordingBarView::reportAnnotateButton()
{
    const double centre = annotateButtonCenterX();
    if (m_reportedCenterX == centre)
        return;
    m_reportedCenterX = centre;
    if (m_callbacks.onAnnotateButtonLayout)
        m_callbacks.onAnnotateButtonLayout(centre);
}

bool OvetRecordingBarView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_annotate && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        reportAnnotateButton();
    return QWidget::eventFilter(watched, event);
}

void OvetRecordingBarView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Theme::ovetPanelChrome(cornerRadius, m_scheme, false).paint(painter, rect());
}
