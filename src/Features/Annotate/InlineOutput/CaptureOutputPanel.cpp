#include "Features/Annotate/InlineOutput/CaptureOutputPanel.h"

#include "Platform/WindowMove.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainterPath>
#include <QRegion>
#include <QWindow>

using namespace Qt::StringLiterals;

CaptureOutputPanelKeyAction captureOutputPanelKeyAction(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier)
        return CaptureOutputPanelKeyAction::close;
    if (modifiers != Qt::ControlModifier)
        return CaptureOutputPanelKeyAction::none;
    switch (key) {
    case Qt::Key_W: return CaptureOutputPanelKeyAction::close;
    case Qt::Key_C: return CaptureOutputPanelKeyAction::copy;
    case Qt::Key_A: return CaptureOutputPanelKeyAction::selectAll;
    default: return CaptureOutputPanelKeyAction::none;
    }
}

CaptureOutputPanel::CaptureOutputPanel(QSize size, bool translucent)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint)
{
    setObjectName(u"captureOutputPanel"_s);
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    resize(size);
}

CaptureOutputPanel::~CaptureOutputPanel() = default;

void CaptureOutputPanel::setLevel(int level)
{
    if (m_level == level)
        return;
    m_level = level;
    emit levelChanged(level);
}

void CaptureOutputPanel::setContent(QWidget* content, QSize size)
{
    delete m_content;
    m_content = content;
    if (!content)
        return;
    content->setParent(this);
    content->setFixedSize(size);
    content->move((width() - size.width()) / 2, (height() - size.height()) / 2);
    content->show();
}

void CaptureOutputPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_content)
        m_content->move((width() - m_content->width()) / 2, (height() - m_content->height()) / 2);
    updateShape();
}

void CaptureOutputPanel::updateShape()
{
    if (testAttribute(Qt::WA_TranslucentBackground)) {
        clearMask();
        return;
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

bool CaptureOutputPanel::event(QEvent* event)
{
    // Ctrl+W and Escape close the panel before any widget's shortcut takes them.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (captureOutputPanelKeyAction(key->key(), key->modifiers()) == CaptureOutputPanelKeyAction::close) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void CaptureOutputPanel::keyPressEvent(QKeyEvent* event)
{
    switch (captureOutputPanelKeyAction(event->key(), event->modifiers())) {
    case CaptureOutputPanelKeyAction::close:
        event->accept();
        close();
        return;
    case CaptureOutputPanelKeyAction::copy:
    case CaptureOutputPanelKeyAction::selectAll:
        // The focused widget had them first; nothing of the panel's own takes them.
    case CaptureOutputPanelKeyAction::none: break;
    }
    QWidget::keyPressEvent(event);
}

void CaptureOutputPanel::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!event->isAccepted() || m_closing)
        return;
    m_closing = true;
    emit willClose(this);
}

void CaptureOutputPanel::mousePressEvent(QMouseEvent* event)
{
    // Dragged by its background: a press that no control took moves the window.
    if (event->button() == Qt::LeftButton && windowHandle()) {
        startWindowMove(*windowHandle());
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}
