#include "Features/Annotate/Managers/AnnotateWindowEventRouter.h"

AnnotateWindowEventRouter::AnnotateWindowEventRouter(QWidget* window, NotificationCenter& center)
    : m_window(window), m_center(center)
{
}

NotificationCenter::Token AnnotateWindowEventRouter::subscribe(const QString& name, QObject* context, Handler handler) const
{
    // The sender filter alone would pass everything once the window is gone (a null sender
    // matches any), so the window is checked again on each delivery.
    const QPointer<QWidget> window = m_window;
    const void* sender = window.data();
    return m_center.addObserver(
        name,
        [window, sender, handler = std::move(handler)](const Notification& n) {
            if (window && n.sender == sender)
                handler(n.userInfo);
        },
        sender ? sender : this, context);
}

void AnnotateWindowEventRouter::post(const QString& name, const QVariantMap& userInfo) const
{
    if (m_window)
        m_center.post(name, m_window.data(), userInfo);
}
