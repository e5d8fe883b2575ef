#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class GlobalShortcutSuppression;
class QKeyEvent;

// Listens to the application while a recorder records: accepts every ShortcutOverride, so no
// QAction or QShortcut fires (Ctrl+Q, Ctrl+W), and eats every key press, handing it to the
// handler. Installed on the application object; removed when destroyed.
class RecorderKeyListener final : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QKeyEvent&)>;

    // Null without an application object.
    static std::unique_ptr<QObject> install(Handler handler);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit RecorderKeyListener(Handler handler);
    Handler m_handler;
};

// One recorder's recording: while it records it holds one suppression of the global hot keys and
// one key listener. Every way out passes through stop(), which releases exactly what start() took.
// GUI thread.
class KeyRecording final : public QObject {
    Q_OBJECT
public:
    using ListenerFactory = std::function<std::unique_ptr<QObject>(RecorderKeyListener::Handler)>;

    explicit KeyRecording(GlobalShortcutSuppression& suppression, ListenerFactory listen = RecorderKeyListener::install,
                          QObject* parent = nullptr);
    ~KeyRecording() override;

    bool isRecording() const { return m_isRecording; }
    // Nothing while recording. A recording without a listener would hold the hot keys off with
    // nothing to end it, so when none can be installed the recording ends at once.
    void start(RecorderKeyListener::Handler handler);
    // Safe at any time.
    void stop();
    // What a recorder made of a key: `taken` ends the recording. A key not taken keeps it going;
    // `refusal`, when not empty, says why and stays shown in place of the prompt until the
    // recording ends or another key is refused with a reason.
    struct Verdict {
        bool taken = false;
        QString refusal;
    };
    // One key while recording, as every recorder treats it: Escape stops; a clear key reports the
    // removal and stops; any other key goes to `offer`. A report may destroy the recorder.
    void handleKey(const QKeyEvent& event, const std::function<void()>& reportCleared,
                   const std::function<Verdict(const QKeyEvent&)>& offer);
    // Why the last key of this recording was refused; empty when none was, or when not recording.
    const QString& refusal() const { return m_refusal; }

    // Escape (stored key code 53), whatever modifiers are held.
    static bool isEscape(const QKeyEvent& event);
    // Backspace (51) or Delete (117) without Shift, Ctrl, Alt or Super.
    static bool isClearShortcutEvent(const QKeyEvent& event);

signals:
    void recordingChanged(bool isRecording);
    void refusalChanged();

private:
    void releaseListener();

    GlobalShortcutSuppression& m_suppression;
    ListenerFactory m_listen;
    std::unique_ptr<QObject> m_listener;
    bool m_isRecording = false;
    bool m_didSuspendGlobalShortcuts = false;
    QString m_refusal;
};
