#include "Features/VideoEditor/Components/VideoEditorSpeedRatePicker.h"

#include "Features/VideoEditor/Components/VideoEditorSegmentTrackGeometry.h"
#include "Shared/Extensions/PopupPlacement.h"
#include "Shared/Localization/Texts/VideoEditor.h"
#include "Shared/Styles/DesignTokens.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPickerPadding = 12;
constexpr double kPickerSpacing = 8;
constexpr double kPickerGap = 6;
constexpr double kPickerTitleHeight = 14;
constexpr double kPickerButtonHeight = 24;  // 11 pt text and 5 above and below

QFont pickerFont(int pixelSize, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace

VideoEditorSpeedRatePicker::VideoEditorSpeedRatePicker(double rate, std::function<void(double)> onSelect, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), m_rate(rate), m_onSelect(std::move(onSelect))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    setFixedSize(sizeHint());
}

QSize VideoEditorSpeedRatePicker::sizeHint() const
{
    const double height = kPickerPadding * 2 + kPickerTitleHeight + kPickerSpacing + kPickerButtonHeight * 2 + kPickerGap;
    return {pickerWidth, int(std::ceil(height))};
}

void VideoEditorSpeedRatePicker::setRate(double rate)
{
    if (rate == m_rate)
        return;
    m_rate = rate;
    update();
}

QRectF VideoEditorSpeedRatePicker::presetRect(int index) const
{
    const double inner = pickerWidth - kPickerPadding * 2;
    const double column = (inner - kPickerGap * 2) / 3;
    const int row = index / 3, col = index % 3;
    const double top = kPickerPadding + kPickerTitleHeight + kPickerSpacing;
    return {kPickerPadding + col * (column + kPickerGap), top + row * (kPickerButtonHeight + kPickerGap), column,
            kPickerButtonHeight};
}

int VideoEditorSpeedRatePicker::presetAt(QPointF point) const
{
    for (int i = 0; i < int(kSpeedRatePresets.size()); ++i)
        if (presetRect(i).contains(point))
            return i;
    return -1;
}

void VideoEditorSpeedRatePicker::popUpAbove(const QRect& anchor)
{
    const QSize size = sizeHint();
    // Over the segment, under it where the screen has no room above.
    if (const QScreen* screen = QGuiApplication::screenAt(anchor.center()))
        move(PopupPlacement::beside({.anchor = anchor,
                                     .size = size,
                                     .area = screen->availableGeometry(),
                                     .side = PopupPlacement::Side::above,
                                     .gap = 4})
                 .frame.topLeft());
    else
        move(anchor.center().x() - size.width() / 2, anchor.top() - size.height() - 4);
    show();
}

void VideoEditorSpeedRatePicker::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(withOpacity(palette().color(QPalette::WindowText), 0.15));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    p.setFont(pickerFont(11, QFont::DemiBold));
    p.setPen(SidebarColors::labelSecondary.resolve(palette()));
    p.drawText(QRectF(kPickerPadding, kPickerPadding, pickerWidth - kPickerPadding * 2, kPickerTitleHeight),
               Qt::AlignLeft | Qt::AlignVCenter, L10n::VideoEditor::speeds());

    p.setFont(pickerFont(11, QFont::Medium));
    for (int i = 0; i < int(kSpeedRatePresets.size()); ++i) {
        const double preset = kSpeedRatePresets[i];
        const QRectF r = presetRect(i);
        const bool current = isCurrentSpeedRate(preset, m_rate);
        QColor fill = current ? withOpacity(SpeedColors::fill(preset), 0.9) : QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.15f);
        if (!current && i == m_hovered)
            fill = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.25f);
        QPainterPath path;
        path.addRoundedRect(r, 5, 5);
        p.fillPath(path, fill);
        p.setPen(current ? QColor(Qt::white) : palette().color(QPalette::WindowText));
        p.drawText(r, Qt::AlignCenter, speedRateLabel(preset));
    }
}

void VideoEditorSpeedRatePicker::mousePressEvent(QMouseEvent* event)
{
    // A press outside the popup closes it (Qt's popup handling); inside, on a preset, chooses it.
    if (!rect().contains(event->position().toPoint())) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int index = presetAt(event->position());
    if (index >= 0 && event->button() == Qt::LeftButton && m_onSelect)
        m_onSelect(kSpeedRatePresets[index]);
}

void VideoEditorSpeedRatePicker::mouseMoveEvent(QMouseEvent* event)
{
    const int index = presetAt(event->position());
    if (index != m_hovered) {
        m_hovered = index;
        update();
    }
}

void VideoEditorSpeedRatePicker::leaveEvent(QEvent*)
{
    m_hovered = -1;
    update();
}
