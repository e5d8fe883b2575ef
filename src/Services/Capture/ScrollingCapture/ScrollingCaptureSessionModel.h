#pragma once

#include <QObject>
#include <QRectF>
#include <QString>

#include <optional>

class UserDefaults;

// Where a scrolling-capture session stands.
enum class ScrollingCapturePhase {
    ready, // region chosen, start offered, nothing captured
    capturing, // frames are taken and stitched, by the user's scrolling or by auto-scroll
    stopped, // halted at the page end or the size limit; the image can still be output
    finalizing, // an output was picked; the final image is assembled and input is blocked
    saving, // the picked output runs
};

// The status the message bubble shows.
enum class ScrollingCaptureMessage {
    scrollOrAutoscrollHint,
    reachedBottom,
    scrollingTooFast,
    maximumSizeReached,
    scrollVertically,
    unableToRecognize,
    unableToScrollshot,
    accessibilityRequired,
};

// The message's localized text.
QString text(ScrollingCaptureMessage message);

// The output the user picked in the result bar.
enum class ScrollingCaptureCompletionAction { copyToClipboard, download, uploadToCloud, edit };

struct ScrollingCaptureConfiguration {
    // Whether the resting guidance may be shown; read afresh on every call. True unless a Boolean
    // false is stored.
    static bool showHints(const UserDefaults& defaults);
};

// The state the scrolling-capture chrome shows. Only the coordinator writes it; the chrome views
// observe the change signals. Every setter emits its signal only when the value really changes.
//
// GUI thread only: created, written and read there; the signals are emitted there.
class ScrollingCaptureSessionModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(ScrollingCapturePhase phase READ phase WRITE setPhase NOTIFY phaseChanged)
    Q_PROPERTY(std::optional<ScrollingCaptureMessage> message READ message WRITE setMessage NOTIFY messageChanged)
    Q_PROPERTY(int acceptedFrameCount READ acceptedFrameCount WRITE setAcceptedFrameCount NOTIFY acceptedFrameCountChanged)
    Q_PROPERTY(bool isAutoScrolling READ isAutoScrolling WRITE setAutoScrolling NOTIFY isAutoScrollingChanged)
    Q_PROPERTY(bool isAutoScrollStopping READ isAutoScrollStopping WRITE setAutoScrollStopping NOTIFY isAutoScrollStoppingChanged)
    Q_PROPERTY(bool isHelpVisible READ isHelpVisible WRITE setHelpVisible NOTIFY isHelpVisibleChanged)

public:
    // `selectedRect`: the selected region in bottom-left global points.
    explicit ScrollingCaptureSessionModel(const QRectF& selectedRect, QObject* parent = nullptr);

    QRectF selectedRect() const { return m_selectedRect; }
    // Not published: the chrome reads it at each layout pass.
    void setSelectedRect(const QRectF& rect) { m_selectedRect = rect; }
    ScrollingCapturePhase phase() const { return m_phase; }
    // None hides the bubble.
    std::optional<ScrollingCaptureMessage> message() const { return m_message; }
    // Frames the stitcher accepted so far, the first one included.
    int acceptedFrameCount() const { return m_acceptedFrameCount; }
    bool isAutoScrolling() const { return m_isAutoScrolling; }
    // A stop of auto-scroll was asked for and has not completed.
    bool isAutoScrollStopping() const { return m_isAutoScrollStopping; }
    bool isHelpVisible() const { return m_isHelpVisible; }

    void setPhase(ScrollingCapturePhase phase);
    void setMessage(std::optional<ScrollingCaptureMessage> message);
    void setAcceptedFrameCount(int count);
    void setAutoScrolling(bool autoScrolling);
    void setAutoScrollStopping(bool stopping);
    void setHelpVisible(bool visible);

    // Derived from the values above on every call.
    bool canStartCapture() const;
    bool canFinishCapture() const; // output buttons enabled; an output request counts
    bool isInteractionLocked() const; // finalizing or saving
    bool canCancelSession() const; // close button enabled
    bool canToggleAutoScroll() const; // the pill's toggle enabled

signals:
    void phaseChanged();
    void messageChanged();
    void acceptedFrameCountChanged();
    void isAutoScrollingChanged();
    void isAutoScrollStoppingChanged();
    void isHelpVisibleChanged();

private:
    template <class T> void assign(T& field, const T& value, void (ScrollingCaptureSessionModel::*changed)());

    QRectF m_selectedRect;
    ScrollingCapturePhase m_phase = ScrollingCapturePhase::ready;
    std::optional<ScrollingCaptureMessage> m_message;
    int m_acceptedFrameCount = 0;
    bool m_isAutoScrolling = false;
    bool m_isAutoScrollStopping = false;
    bool m_isHelpVisible = false;
};
