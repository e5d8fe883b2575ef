#pragma once

#include "Services/TextRecognition/OCRLinkDetector.h"
#include "Shared/Extensions/ScreenUtility.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QUrl>
#include <QUuid>

#include <chrono>
#include <functional>
#include <memory>

class AppToastManager;
class DiagnosticLogger;
class QFontMetricsF;
class QWidget;
class OCRLinkPromptView;

// A single-shot wait on the GUI thread; starting it again replaces the pending wait.
class OCRLinkPromptTimer {
public:
    virtual ~OCRLinkPromptTimer() = default;
    virtual void start(std::chrono::milliseconds interval, std::function<void()> fire) = 0;
    virtual void cancel() = 0;
};

// The web links found in recognised text, offered in a small floating prompt near the bottom of
// the screen under the pointer: each with a copy and an open button, "Open All" for two or more.
// The prompt never takes the focus, shows on every desktop, is dragged by its background, closes
// itself 10 s after it appeared or after the pointer left it, and at once when a link is opened or
// the close button is pressed. One prompt at a time: a new one replaces the one on screen at once.
// Every callback of a prompt carries its presentation id and does nothing once a newer prompt
// exists. GUI thread only.
class OCRLinkPromptManager : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        std::function<QList<ScreenGeometry>()> screens;  // Qt global coordinates, the system's order
        std::function<QPoint()> pointer;
        std::function<bool()> compositing;  // translucent windows possible; empty: never
        // Hands a checked web link to the desktop's default handler.
        std::function<void(const QUrl& url)> openURL;
        DiagnosticLogger& logger;
        // The "Link copied to clipboard" toast; null: none.
        AppToastManager* toasts = nullptr;
        // The auto-dismiss wait; null: a QTimer.
        std::unique_ptr<OCRLinkPromptTimer> timer;
        std::chrono::milliseconds dismissDelay{10000};
        int fadeMilliseconds = 160;
    };

    static constexpr int panelWidth = 380;
    static constexpr int minimumPanelHeight = 52;
    // Between the panel's bottom edge and the bottom of the screen's work area.
    static constexpr int bottomOffset = 100;

    explicit OCRLinkPromptManager(Dependencies dependencies, QObject* parent = nullptr);
    ~OCRLinkPromptManager() override;

    // Over the desktop's screens and pointer, the system logger and toasts, opening links with
    // QDesktopServices.
    static OCRLinkPromptManager& shared();
    // What the text recognition's output stage calls with the links it found: `manager`'s show(),
    // doing nothing once the manager is gone.
    static std::function<void(const QList<OCRWebLink>& links)> showHook(OCRLinkPromptManager& manager);

    // Shows `links` (those that are http or https with a host, in the given order) in place of any
    // prompt on screen, which goes at once, without a fade. Nothing happens, and a prompt on screen
    // stays, when no link is left or no screen is attached. Returns once the panel is shown.
    void show(const QList<OCRWebLink>& links);

    // The prompt on screen; null when none is (also while the last one fades out).
    QWidget* panel() const;
    QUuid activePresentationID() const { return m_activePresentationID; }

    // Where the prompt of `height` stands on a screen with this work area: 380 wide, horizontally
    // centred, its bottom edge 100 above the work area's bottom. Qt global coordinates.
    static QRect panelFrame(const QRect& visibleFrame, int height);
    // A web link the prompt may offer and open: http or https (any letter case) with a host.
    static bool isOpenableWebLink(const QUrl& url);
    // The display form of `link` fitted into `width`: its address part (user, host and port) is
    // always whole; only what follows it is shortened, in `mode`, when the whole does not fit.
    static QString elidedLinkText(const OCRWebLink& link, const QFontMetricsF& metrics, qreal width, Qt::TextElideMode mode);

private:
    void openLinks(const QList<QUrl>& links, const QUuid& presentationID, bool all);
    void dismiss(const QUuid& presentationID);
    void setHoverPaused(bool hovering, const QUuid& presentationID);
    void scheduleAutoDismiss(const QUuid& presentationID);
    void fadeOut(OCRLinkPromptView* view);

    Dependencies m_deps;
    std::unique_ptr<OCRLinkPromptTimer> m_timer;
    std::unique_ptr<OCRLinkPromptView> m_panel;
    // Prompts replaced or fading out, no longer the manager's prompt; deleted once hidden.
    QList<QPointer<OCRLinkPromptView>> m_fading;
    QUuid m_activePresentationID;
};
