#include "Shared/Components/KeyRecording.h"

#include "Platform/X11/KeyCodeMapping.h"
#include "Shared/Components/GlobalShortcutSuppression.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

constexpr uint32_t kEscape = 53;
constexpr uint32_t kBackspace = 51;
constexpr uint32_t kDelete = 117;

std::optional<uint32_t> storedKeyCode(const QKeyEvent& event)
{
    return KeyCodeMapping::macKeyCodeFromXKeycode(event.nativeScanCode());
}

}  // namespace

RecorderKeyListener::RecorderKeyListener(Handler handler) : m_handler(std::move(handler)) {}

std::unique_ptr<QObject> RecorderKeyListener::install(Handler handler)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return nullptr;
    std::unique_ptr<RecorderKeyListener> listener{new RecorderKeyListener(std::move(handler))};
    application->installEventFilter(listener.get());
    return listener;
}

bool RecorderKeyListener::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        event->accept();
        return true;
    case QEvent::KeyPress: {
        // The handler may end the recording, which destroys this listener: keep the handler.
        const Handler handler = m_handler;
        handler(*static_cast<QKeyEvent*>(event));
        return true;
    }
    default:
        return false;
    }
}

KeyRecording::KeyRecording(GlobalShortcutSuppression& suppression, ListenerFactory listen, QObject* parent)
    : QObject(parent), m_suppression(suppression), m_listen(std::move(listen))
{
}

KeyRecording::~KeyRecording()
{
    releaseListener();
    if (m_didSuspendGlobalShortcuts)
        m_suppression.endTemporaryShortcutSuppression();
}

void KeyRecording::releaseListener()
{
    if (!m_listener)
        return;
    // Off the application at once; deleted later, as this may run inside its own filter.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(m_listener.get());
    m_listener.release()->deleteLater();
}

void KeyRecording::start(RecorderKeyListener::Handler handler)
{
    if (m_isRecording)
        return;
    m_isRecording = true;
    m_suppression.beginTemporaryShortcutSuppression();
    m_didSuspendGlobalShortcuts = true;
    m_listener = m_listen ? m_listen(std::move(handler)) : nullptr;
    if (!m_listener) {
        m_isRecording = false;
        m_didSuspendGlobalShortcuts = false;
        m_suppression.endTemporaryShortcutSuppression();
        return;
    }
    emit recordingChanged(true);
}

void KeyRecording::stop()
{
    const bool wasRecording = std::exchange(m_isRecording, false);
    releaseListener();
    if (std::exchange(m_didSuspendGlobalShortcuts, false))
        m_suppression.endTemporaryShortcutSuppression();
    m_refusal.clear();
    if (wasRecording)
        emit recordingChanged(false);
}

void KeyRecording::handleKey(const QKeyEvent& event, const std::function<void()>& reportCleared,
                             const std::function<Verdict(const QKeyEvent&)>& offer)
{
    if (isEscape(event)) {
        stop();
        return;
    }
    QPointer<KeyRecording> self{this};
    Verdict verdict{.taken = true};
    if (isClearShortcutEvent(event)) {
        if (reportCleared)
            reportCleared();
    } else if (offer) {
        verdict = offer(event);
    } else {
        verdict = {};
    }
    if (!self)
        return;
    if (verdict.taken) {
        stop();
    } else if (!verdict.refusal.isEmpty() && verdict.refusal != m_refusal) {
        m_refusal = std::move(verdict.refusal);
        emit refusalChanged();
    }
}

bool KeyRecording::isEscape(const QKeyEvent& event)
{
    return storedKeyCode(event) == kEscape;
}

bool KeyRecording::isClearShortcutEvent(const QKeyEvent& event)
{
    const auto code = storedKeyCode(event);
    if (code != kBackspace && code != kDelete)
        return false;
    return (event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}
