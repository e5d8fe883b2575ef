#include "Features/Preferences/Components/PreferencesReorderDrag.h"

#include "Shared/Styles/DesignTokens.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

using namespace Qt::StringLiterals;

PreferencesReorderRow::PreferencesReorderRow(Target target, QWidget* parent) : QWidget(parent), m_target(std::move(target))
{
    setAcceptDrops(true);
}

void PreferencesReorderRow::setPlace(int index, bool showsDivider)
{
    m_index = index;
    m_showsDivider = showsDivider;
    update();
}

void PreferencesReorderRow::paintEvent(QPaintEvent*)
{
    // Behind the (possibly dimmed) content, so the highlight is not dimmed with it.
    QPainter painter(this);
    if (m_target.isDragged())
        painter.fillRect(rect(), ColorToken{ColorToken::Source::accent, 0.15}.resolve(palette()));
    if (m_showsDivider)
        painter.fillRect(QRect(10, height() - 1, width() - 10, 1), ColorToken{ColorToken::Source::separator, 0.6}.resolve(palette()));
}

void PreferencesReorderRow::dragEnterEvent(QDragEnterEvent* event)
{
    if (acceptsReorder(event))
        m_target.entered(m_index);
}

void PreferencesReorderRow::dragMoveEvent(QDragMoveEvent* event)
{
    acceptsReorder(event);
}

void PreferencesReorderRow::dropEvent(QDropEvent* event)
{
    if (acceptsReorder(event))
        m_target.dropped();
}

bool PreferencesReorderRow::acceptsReorder(QDropEvent* event) const
{
    if (!event->mimeData()->hasFormat(m_target.mimeType) || !m_target.validate()) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    return true;
}

PreferencesReorderHandle::PreferencesReorderHandle(Drag drag, QWidget* parent) : QWidget(parent), m_drag(std::move(drag))
{
    setObjectName(u"dragHandle"_s);
    setFixedWidth(PreferencesReorderDrag::handleWidth + 2 * PreferencesReorderDrag::handleHitMargin);
    setCursor(Qt::OpenHandCursor);
    setAttribute(Qt::WA_Hover);
}

void PreferencesReorderHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor colour = m_hovered ? ColorToken{ColorToken::Source::secondaryLabel, 1}.resolve(palette())
                                    : ColorToken{ColorToken::Source::primaryLabel, 0.25}.resolve(palette());
    drawCentred(painter, tintedSymbol(u"line.3.horizontal"_s, 11, colour, devicePixelRatioF()), rect());
}

void PreferencesReorderHandle::enterEvent(QEnterEvent*)
{
    setHovered(true);
}

void PreferencesReorderHandle::leaveEvent(QEvent*)
{
    setHovered(false);
}

void PreferencesReorderHandle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPosition = event->position().toPoint();
}

void PreferencesReorderHandle::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_pressPosition
        || (event->position().toPoint() - *m_pressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    m_pressPosition.reset();
    const QUuid id = m_drag.begin();
    auto* drag = new QDrag(this);
    drag->setMimeData(m_drag.data());
    QPixmap clear(1, 1);
    clear.fill(Qt::transparent);
    drag->setPixmap(clear);
    // Copied: the handle may be gone when the drag ends; the callbacks guard what they reach.
    const Drag callbacks = m_drag;
    drag->exec(Qt::MoveAction);
    callbacks.ended(id);
}

void PreferencesReorderHandle::mouseReleaseEvent(QMouseEvent*)
{
    m_pressPosition.reset();
}

void PreferencesReorderHandle::setHovered(bool hovered)
{
    m_hovered = hovered;
    update();
}
