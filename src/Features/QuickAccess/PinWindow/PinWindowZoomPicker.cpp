#include "Features/QuickAccess/PinWindow/PinWindowZoomPicker.h"

#include "Features/QuickAccess/PinWindow/PinWindowZoomOptionButton.h"
#include "Shared/Extensions/PopupPlacement.h"
#include "Shared/Localization/Texts/QuickAccess.h"
#include "Shared/Styles/SoftShadow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kPickerRadius = 12;

QColor pickerAlpha(QColor c, double a)
{
    c.setAlphaF(a);
    return c;
}

// A 1-point line with 3 points of space above and below.
class PickerSeparator : public QWidget {
public:
    explicit PickerSeparator(QWidget* parent) : QWidget(parent) { setFixedHeight(7); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(QRect(0, 3, width(), 1), pickerAlpha(palette().color(QPalette::WindowText), 0.08));
    }
};

}  // namespace

PinWindowZoomPicker::PinWindowZoomPicker(const Rows& rows, std::function<void(std::optional<int>)> choose, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A press on the zoom button that closes the picker does not open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    // Its shadow needs a window that shows what lies below: as translucent as the one it opens from.
    m_withShadow = parent && parent->window()->testAttribute(Qt::WA_TranslucentBackground);
    if (m_withShadow)
        setAttribute(Qt::WA_TranslucentBackground);
    const QMargins room = shadowMargins();
    setFixedWidth(pickerWidth + room.left() + room.right());
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(QMargins(6, 6, 6, 6) + room);
    stack->setSpacing(4);
    const auto addRow = [&](const QString& title, std::optional<QString> symbol, bool selected, std::optional<int> percent) {
        auto* row = new PinWindowZoomOptionButton(title, std::move(symbol), selected, this);
        connect(row, &QAbstractButton::clicked, this, [this, choose, percent] {
            if (choose)
                choose(percent);
            close();
        });
        stack->addWidget(row);
        m_options.push_back(row);
    };
    for (const int percent : rows.percents)
        addRow(u"%1%"_s.arg(percent), std::nullopt, percent == rows.currentPercent, percent);
    stack->addWidget(new PickerSeparator(this));
    addRow(L10n::QuickAccess::fitPinnedWindow(), u"arrow.down.right.and.arrow.up.left"_s, rows.isAtFittedSize, std::nullopt);
    adjustSize();
}

QMargins PinWindowZoomPicker::shadowMargins() const
{
    if (!m_withShadow)
        return {};
    // The shadow reaches 1.5 times its radius beyond the picker, moved down by its offset.
    const int reach = int(std::ceil(shadowBlurRadius * 1.5));
    const int offset = int(shadowOffsetY);
    return QMargins(reach, std::max(0, reach - offset), reach, reach + offset);
}

void PinWindowZoomPicker::popUpUnder(const QRect& anchor)
{
    adjustSize();
    // The body under the zoom control, over it where the screen has no room below; its shadow's
    // room around it.
    const QMargins room = shadowMargins();
    const QSize bodySize = size().shrunkBy(room);
    QRect frame(QPoint(anchor.center().x() - bodySize.width() / 2, anchor.bottom() + 1 + 6), bodySize);
    if (const QScreen* screen = QGuiApplication::screenAt(anchor.center()))
        frame = PopupPlacement::beside({.anchor = anchor, .size = bodySize, .area = screen->availableGeometry(), .gap = 6}).frame;
    move(frame.topLeft() - QPoint(room.left(), room.top()));
    show();
    for (PinWindowZoomOptionButton* row : m_options)
        if (row->isSelected()) {
            row->setFocus(Qt::PopupFocusReason);
            break;
        }
}

void PinWindowZoomPicker::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit hidden();
}

void PinWindowZoomPicker::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Without a compositing manager nothing shows through the corners: they are cut away.
    if (m_withShadow)
        return;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kPickerRadius, kPickerRadius);
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void PinWindowZoomPicker::mousePressEvent(QMouseEvent* event)
{
    // A press on the shadow is a press beside the picker.
    if (!body().contains(event->position().toPoint())) {
        close();
        return;
    }
    QWidget::mousePressEvent(event);
}

void PinWindowZoomPicker::keyPressEvent(QKeyEvent* event)
{
    const auto focused = std::find(m_options.begin(), m_options.end(), focusWidget());
    const int index = focused == m_options.end() ? -1 : int(focused - m_options.begin());
    const int count = int(m_options.size());
    switch (event->key()) {
    case Qt::Key_Down:
        m_options[size_t(index < 0 ? 0 : (index + 1) % count)]->setFocus(Qt::TabFocusReason);
        return;
    case Qt::Key_Up:
        m_options[size_t(index < 0 ? count - 1 : (index + count - 1) % count)]->setFocus(Qt::BacktabFocusReason);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (index >= 0)
            m_options[size_t(index)]->click();
        return;
    default:
        QWidget::keyPressEvent(event);  // Escape closes a pop-up
    }
}

void PinWindowZoomPicker::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor primary = palette().color(QPalette::WindowText);
    if (m_withShadow)
        paintSoftShadow(p, QRectF(body()), kPickerRadius, shadowBlurRadius, shadowOffsetY,
                        QColor::fromRgbF(0, 0, 0, float(shadowOpacity)), devicePixelRatioF());
    QPainterPath shape;
    const QRectF outline = QRectF(body()).adjusted(0.5, 0.5, -0.5, -0.5);
    shape.addRoundedRect(outline, kPickerRadius, kPickerRadius);
    p.fillPath(shape, palette().color(QPalette::Window));
    p.setPen(QPen(pickerAlpha(primary, 0.12), 1));
    p.drawPath(shape);
}
