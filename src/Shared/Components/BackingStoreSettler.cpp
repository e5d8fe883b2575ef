#include "Shared/Components/BackingStoreSettler.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// One 60 Hz frame: the flush that followed the paint has reached the server long before.
constexpr std::chrono::milliseconds kSettleDelay(16);

} // namespace

BackingStoreSettler* BackingStoreSettler::attach(QWidget* widget)
{
    if (!widget || QGuiApplication::platformName() != u"xcb"_s)
        return nullptr;
    return new BackingStoreSettler(widget);
}

BackingStoreSettler::BackingStoreSettler(QWidget* widget) : QObject(widget), m_widget(widget)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kSettleDelay);
    connect(&m_timer, &QTimer::timeout, this, &BackingStoreSettler::settle);
    widget->installEventFilter(this);
}

QPoint BackingStoreSettler::originInWindow() const
{
    return m_widget->mapTo(m_widget->window(), QPoint(0, 0));
}

bool BackingStoreSettler::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widget && event->type() == QEvent::Paint) {
        const QPoint origin = originInWindow();
        if (origin != m_origin)
            m_painted = {};
        m_origin = origin;
        m_painted |= static_cast<QPaintEvent*>(event)->region().translated(origin);
        m_timer.start();
    }
    return false;
}

bool BackingStoreSettler::settle()
{
    m_timer.stop();
    const QRegion painted = std::exchange(m_painted, QRegion());
    QWidget* window = m_widget->window();
    QWindow* handle = window->windowHandle();
    // Qt clears a region it is told a paint starts in when the window has an alpha channel.
    if (painted.isEmpty() || !m_widget->isVisible() || !handle || !handle->isExposed() || handle->format().hasAlpha()
        || originInWindow() != m_origin)
        return false;
    QBackingStore* store = window->backingStore();
    if (!store)
        return false;
    // Only pixels painted since the last scroll: a paint that starts there keeps them as they are.
    store->beginPaint(painted & QRect(QPoint(0, 0), window->size()));
    store->endPaint();
    emit settled();
    return true;
}
