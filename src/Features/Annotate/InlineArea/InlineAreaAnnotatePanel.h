#pragma once

#include "Features/Annotate/InlineArea/InlineAreaAnnotateTypes.h"
#include "Platform/Core/ProcessMemory.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class InlineAreaAnnotateSession;
class InlineAreaAnnotateRootView;

// The panel of one display of an in-place session: a frameless, override-redirect window over the
// whole display, above everything else and on every desktop, holding the session's root view.
// It shares the session with the other displays' panels and tells it once when it closes.
class InlineAreaAnnotatePanel : public QWidget {
    Q_OBJECT

public:
    // The stacking level of the panels (the screen-saver level): windows of a higher level stay
    // above them and take keys past the session's own handling.
    static constexpr int level = 1000;

    InlineAreaAnnotatePanel(const InlineAreaAnnotateDisplay& display, std::shared_ptr<InlineAreaAnnotateSession> session);
    // A panel over `screen` for a session to come (reuse()), with no session yet: its native
    // window made, parked as a panel a session has left is, with that keep time.
    InlineAreaAnnotatePanel(QScreen& screen, std::chrono::milliseconds keepDrawingMemory);
    ~InlineAreaAnnotatePanel() override;

    // A closed panel whose session has ended keeps its native window for the next session on the
    // same display; its drawing memory (a screen-sized image in this process and a pixmap of that
    // size in the X server) goes once it has waited `keepDrawingMemory` unused.
    void releaseSession(std::chrono::milliseconds keepDrawingMemory = {});
    void reuse(const InlineAreaAnnotateDisplay& display, std::shared_ptr<InlineAreaAnnotateSession> session);
    // A parked panel's drawing memory back at the window's size, its pages coming on threads of
    // their own meanwhile, so that its first paint takes no fault per page; given back again once
    // it has waited its keep time unused. Nothing for a panel in a session, or under high-DPI
    // scaling (where the paint device outside a paint is not the backing store's own image).
    void restoreDrawingMemory();
    // Ends a panel's part in its session as closing it would (its close handling runs) but only
    // hides the window: Qt destroys the native window of a top-level widget whose window closes,
    // and the next session would have to make a new one.
    static void closeKeepingNativeWindow(QWidget& window);
    // The Qt geometry a panel over `display` takes.
    static QRect geometryFor(const InlineAreaAnnotateDisplay& display);
    bool hasSession() const { return m_session != nullptr; }

    uint32_t displayID() const { return m_displayID; }
    InlineAreaAnnotateSession& session() const { return *m_session; }
    InlineAreaAnnotateRootView* rootView() const { return m_rootView; }
    bool didNotifyClose() const { return m_didNotifyClose; }
    // Run once, after the panel closed.
    void setOnClose(std::function<void()> onClose) { m_onClose = std::move(onClose); }

    // Shows the panel over its display without waiting for the window manager.
    void orderFrontRegardless();
    // Gives the panel the keyboard focus.
    void makeKey();

    // The event types dropped while an output is pending: every button, wheel, gesture and key
    // event; moves, enters and leaves still pass.
    static bool isBlockedWhileOutputPending(QEvent::Type type);
    // A widget that takes typed text: an annotation's text in place, or a field of the
    // properties bar. While one is a panel's focus widget its keys are its own.
    static bool isTextInput(const QWidget* widget);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // What every panel is, whatever its session: the window's kind, place and layout.
    void setUp(const QRect& geometry);
    // Esc reaching the panel: ends a text edit, else cancels the session.
    void cancelOperation();

    // A hidden panel's backing store shrinks to one pixel; the repaint manager sizes it to the
    // window again before the next paint.
    void releaseDrawingMemory();

    uint32_t m_displayID = 0;
    QPointer<QScreen> m_screen;  // the output it covers
    QTimer m_drawingMemoryRelease;
    // The pages of the restored drawing memory on their way; waited for before the next session
    // paints, or the memory goes.
    PagePopulation m_drawingPages;
    std::shared_ptr<InlineAreaAnnotateSession> m_session;
    InlineAreaAnnotateRootView* m_rootView = nullptr;
    std::function<void()> m_onClose;
    bool m_didNotifyClose = false;
    // The session's phase at the last paint request.
    std::optional<InlineAreaAnnotatePhase> m_paintedPhase;
    // Posts the first paint of the annotating phase, a frame after it was asked for.
    QTimer m_firstAnnotatingPaint;
    // One frame of the panel's display (17 ms when it reports no rate).
    std::chrono::milliseconds frameInterval() const;
};
