#include "Features/QuickAccess/PinWindow/PinWindowZoomPicker.h"

#include "Features/QuickAccess/PinWindow/PinWindowZoomOptionButton.h"
#include "Shared/Extensions/PopupPlacement.h"
#include "Shared/Localization/Texts/QuickAccess.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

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
    setFixedWidth(pickerWidth);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(6, 6, 6, 6);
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

void PinWindowZoomPicker::popUpUnder(const QRect& anchor)
{
    adjustSize();
    // Under the zoom control, over it where the screen has no room below.
    if (const QScreen* screen = QGuiApplication::screenAt(anchor.center()))
        move(PopupPlacement::beside({.anchor = anchor, .size = size(), .area = screen->availableGeometry(), .gap = 6})
                 .frame.topLeft());
    else
        move(anchor.center().x() - width() / 2, anchor.bottom() + 1 + 6);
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
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kPickerRadius, kPickerRadius);
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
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
    QPainterPath shape;
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    shape.addRoundedRect(body, kPickerRadius, kPickerRadius);
    p.fillPath(shape, palette().color(QPalette::Window));
    p.setPen(QPen(pickerAlpha(primary, 0.12), 1));
    p.drawPath(shape);
}
