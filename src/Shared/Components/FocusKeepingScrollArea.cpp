#include "Shared/Components/FocusKeepingScrollArea.h"

#include <QEvent>
#include <QTimer>

FocusKeepingScrollArea::FocusKeepingScrollArea(QWidget* parent) : QScrollArea(parent) {}

FocusKeepingScrollArea::~FocusKeepingScrollArea()
{
    // The page's widgets go after this part of the area: none may reach it on their way.
    release();
}

bool FocusKeepingScrollArea::focusNextPrevChild(bool next)
{
    QWidget* page = widget();
    QWidget* focused = window()->focusWidget();
    // Tab, or the focus leaving from outside the page: the usual step, which scrolls to the next control.
    if (!page || !focused || !page->isAncestorOf(focused) || (focused->isVisible() && focused->isEnabled()))
        return QScrollArea::focusNextPrevChild(next);
    QWidget* standIn = focused->parentWidget();
    while (standIn != page && !(standIn->isVisible() && standIn->isEnabled()))
        standIn = standIn->parentWidget();
    if (!standIn->isVisible() || !standIn->isEnabled())
        return QScrollArea::focusNextPrevChild(next);
    // A stand-in that goes in turn hands its wait on.
    if (focused != m_standIn)
        await(focused);
    m_standIn = standIn;
    standIn->setFocus(Qt::OtherFocusReason);
    return true;
}

bool FocusKeepingScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_awaited && (event->type() == QEvent::EnabledChange || event->type() == QEvent::Show))
        returnFocus();
    return QScrollArea::eventFilter(watched, event);
}

void FocusKeepingScrollArea::await(QWidget* control)
{
    release();
    m_awaited = control;
    m_awaitedName = control->objectName();
    control->installEventFilter(this);
    // Rebuilt: its replacement is looked for once the new rows are shown, on a later turn.
    m_awaitedGone = connect(control, &QObject::destroyed, this,
                            [this] { QTimer::singleShot(0, this, &FocusKeepingScrollArea::returnFocus); });
}

void FocusKeepingScrollArea::release()
{
    disconnect(m_awaitedGone);
    if (m_awaited)
        m_awaited->removeEventFilter(this);
    m_awaited = nullptr;
    m_awaitedName.clear();
}

void FocusKeepingScrollArea::returnFocus()
{
    // The user put the focus elsewhere meanwhile, or nothing is awaited any more.
    if (!m_standIn || window()->focusWidget() != m_standIn || (!m_awaited && m_awaitedName.isEmpty())) {
        release();
        return;
    }
    QWidget* control = m_awaited;
    if (!control && widget()) {
        const QList<QWidget*> namesakes = widget()->findChildren<QWidget*>(m_awaitedName);
        for (QWidget* namesake : namesakes)
            if (!control || (namesake->isVisible() && !control->isVisible()))
                control = namesake;
    }
    if (!control) {
        // Gone for good: the focus stays where it waits.
        release();
        return;
    }
    if (control->isVisible() && control->isEnabled()) {
        release();
        m_standIn = nullptr;
        control->setFocus(Qt::OtherFocusReason);
    } else if (control != m_awaited) {
        // Its replacement is off for now (still busy): the wait goes on for it.
        await(control);
    }
}
