#include "Common/Components/EditorWindow.h"

#include "Platform/Wayland/SwayWindowPlacement.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <utility>

EditorWindow::EditorWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Under sway it floats at its own size and place rather than filling the output.
    setProperty(SwayWindowPlacement::floatsAtOwnSize, true);
}

EditorWindow::~EditorWindow() = default;

QRect EditorWindow::fittedContentRect(QSize preferred, const std::optional<QRect>& available, const QMargins& frame)
{
    if (!available)
        return {QPoint(0, 0), preferred};
    const QRect inside = available->marginsRemoved(frame);
    const QSize size(std::max(1, std::min(preferred.width(), inside.width())), std::max(1, std::min(preferred.height(), inside.height())));
    QRect framed(QPoint(0, 0), size.grownBy(frame));
    framed.moveCenter(available->center());
    return framed.marginsRemoved(frame);
}

void EditorWindow::fitFirstFrameInto(const QRect& available)
{
    m_fitArea = available;
}

namespace {

// Runs `exposed` once, at the window's first exposure.
class FirstExposure final : public QObject {
public:
    FirstExposure(QWindow& window, std::function<void()> exposed) : QObject(&window), m_exposed(std::move(exposed))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            deleteLater();
            std::exchange(m_exposed, {})();
        }
        return false;
    }

private:
    std::function<void()> m_exposed;
};

} // namespace

void EditorWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window manager's frame is known once the window is mapped, at its first exposure.
    if (m_fitArea && !event->spontaneous())
        if (QWindow* handle = windowHandle())
            new FirstExposure(*handle, [this, area = *std::exchange(m_fitArea, std::nullopt)] { fitFrame(area); });
}

void EditorWindow::fitFrame(const QRect& area)
{
    if (!area.contains(frameGeometry()))
        setGeometry(fittedContentRect(size(), area, windowHandle()->frameMargins()));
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
