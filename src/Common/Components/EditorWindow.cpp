#include "Common/Components/EditorWindow.h"

#include "Platform/Wayland/SwayWindowPlacement.h"
#include "Platform/WindowLevel.h"
#include "Shared/Extensions/WindowScreenFit.h"
#include "Shared/Styles/WindowSurfacePalette.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QWindow>

#include <utility>

using namespace Qt::StringLiterals;

EditorWindow::EditorWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_restingLevel(WindowLevel::normal), m_level(WindowLevel::normal)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Under sway it floats at its own size and place rather than filling the output.
    setProperty(SwayWindowPlacement::floatsAtOwnSize, true);
    // Its level follows its activation (syncLevelWithFocusState): normal until it is first active.
    WindowLevel::set(*this, m_level);
    // Inside the available area of the screen it opens on, whatever the scale.
    ScreenFittedWindow::follow(*this);
}

EditorWindow::~EditorWindow() = default;

QRect EditorWindow::fittedContentRect(QSize preferred, const std::optional<QRect>& available, const QMargins& frame)
{
    if (!available)
        return {QPoint(0, 0), preferred};
    return WindowScreenFit::centred(preferred, *available, frame);
}

void EditorWindow::fitFirstFrameInto(const QRect& available)
{
    ScreenFittedWindow::follow(*this).fitFirstFrameInto(available);
}

void EditorWindow::setFittedMinimumSize(QSize minimum)
{
    ScreenFittedWindow::follow(*this, minimum);
}

void EditorWindow::setContent(QWidget* content)
{
    WindowScreenFit::setScrollingContent(*this, content, u"EditorWindowScroll"_s);
}

bool EditorWindow::isContentScrollArea(const QWidget* widget) const
{
    return widget && widget->parentWidget() == this && widget->objectName() == u"EditorWindowScroll"_s
           && qobject_cast<const QScrollArea*>(widget);
}

void EditorWindow::bringToFront()
{
    show();
    raise();
    activateWindow();
    QWindow* handle = windowHandle();
    if (handle && !handle->isExposed() && !std::exchange(m_frontWhenExposed, true))
        handle->installEventFilter(this);
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (m_frontWhenExposed && watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        m_frontWhenExposed = false;
        watched->removeEventFilter(this);
        raise();
        activateWindow();
    }
    return QWidget::eventFilter(watched, event);
}

void EditorWindow::setAbove(bool above)
{
    if (above == m_isAbove)
        return;
    m_isAbove = above;
    if (QWindow* handle = windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, above);
    else
        setWindowFlag(Qt::WindowStaysOnTopHint, above);
}

void EditorWindow::setRestingWindowLevel(int level)
{
    m_restingLevel = level;
    syncLevelWithFocusState();
}

void EditorWindow::syncLevelWithFocusState()
{
    m_level = isActiveWindow() ? WindowLevel::activeEditor : m_restingLevel;
    WindowLevel::set(*this, m_level);
    setAbove(m_level > WindowLevel::normal);
}

void EditorWindow::closeNow()
{
    if (m_closed)
        return;
    m_closing = true;
    close();
    // A window that was never shown gets no close event.
    if (!m_closed) {
        m_closed = true;
        windowClosing();
        hide();
        emit willClose();
    }
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        event->ignore();
        if (onCloseRequest)
            onCloseRequest();
        // Closed by the request at once: the close succeeded, so that the application's quit, which
        // stops at the first window that refuses, goes on to the other windows.
        if (m_closed)
            event->accept();
        return;
    }
    event->accept();
    if (!m_closed) {
        m_closed = true;
        windowClosing();
        emit willClose();
    }
}

void EditorWindow::followAppearance(std::function<AppearanceMode()> appearance)
{
    m_appearance = std::move(appearance);
    setAutoFillBackground(true);
    applySurface();
}

void EditorWindow::applySurface()
{
    if (!m_appearance)
        return;
    const QColor surface = WindowSurfacePalette::backgroundColor(m_appearance());
    if (palette().color(QPalette::Window) == surface && palette().isBrushSet(QPalette::Active, QPalette::Window))
        return;
    QPalette colors = palette();
    colors.setColor(QPalette::Window, surface);
    setPalette(colors);
}

bool EditorWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The window's own colour hides a change of the application's: asked for at each one.
    if (event->type() == QEvent::ApplicationPaletteChange)
        applySurface();
    return handled;
}

void EditorWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        syncLevelWithFocusState();
    if (event->type() == QEvent::PaletteChange)
        applySurface();
}
