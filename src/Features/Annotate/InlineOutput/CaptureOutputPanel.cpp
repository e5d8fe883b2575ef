#include "Features/Annotate/InlineOutput/CaptureOutputPanel.h"

#include "Shared/Components/WindowBackgroundDrag.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainterPath>
#include <QRegion>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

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
    // Dragged by its background: a press that no control took moves the window while held.
    new WindowBackgroundDrag(*this);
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
    delete std::exchange(m_scroll, nullptr);
    m_content = content;
    if (!content)
        return;
    // The panel's own background shows through; presses the content leaves reach the panel.
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_contentSize = size;
    // The scroll area would fill the content's background: it keeps its own way.
    const bool fills = content->autoFillBackground();
    m_scroll->setWidget(content);
    content->setAutoFillBackground(fills);
    content->installEventFilter(this);
    layoutContent();
    m_scroll->show();
}

int CaptureOutputPanel::contentMinimumHeight(int width) const
{
    // Content without a layout has no minimum to give way to: it keeps its height.
    const QLayout* layout = m_content->layout();
    if (!layout)
        return m_contentSize.height();
    int minimum = m_content->minimumSizeHint().height();
    if (layout->hasHeightForWidth())
        minimum = std::max(minimum, layout->totalMinimumHeightForWidth(width));
    return std::min(minimum, m_contentSize.height());
}

void CaptureOutputPanel::layoutContent()
{
    if (!m_scroll || !m_content)
        return;
    m_scroll->setGeometry(rect());
    // In a panel lower than the content, the content takes the panel's height, so that its own
    // parts (a text area that scrolls) give way and its buttons stay in sight; only below its
    // layout's minimum does all of it scroll, beside the scroll bar.
    int width = std::min(m_contentSize.width(), this->width());
    int height = std::min(m_contentSize.height(), std::max(this->height(), contentMinimumHeight(width)));
    if (height > this->height()) {
        width = std::min(width, this->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll));
        height = std::max(this->height(), contentMinimumHeight(width));
    }
    m_content->setFixedSize(std::max(1, width), height);
}

bool CaptureOutputPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The content's layout changed (another phase, more rows): its minimum may have too.
    if (watched == m_content && event->type() == QEvent::LayoutRequest)
        QTimer::singleShot(0, this, [this] { layoutContent(); });
    return QWidget::eventFilter(watched, event);
}

void CaptureOutputPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutContent();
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

