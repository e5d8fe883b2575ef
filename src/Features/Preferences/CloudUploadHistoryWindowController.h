#pragma once

#include "Features/History/HistoryFloatingPanel.h"
#include "Features/History/HistoryFloatingPanelController.h"
#include "Features/Preferences/Models/CloudUploadFloatingPosition.h"
#include "Platform/GlobalInputMonitor.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>

class CloudUploadHistoryWindowController;

// What a key press in the uploads window asks for: plain Escape (no Shift, Ctrl, Alt, Super or
// Caps Lock; Num Lock does not count) and Ctrl+W exactly both close it.
bool isCloudUploadsPlainEscape(const HistoryPanelKeyPress& press);
bool isCloudUploadsCloseShortcut(const HistoryPanelKeyPress& press);

// The uploads window: frameless, above other windows on every desktop, out of the task bar; it
// takes the focus when shown. A press on its background moves it. Translucent only while a
// compositing manager runs; otherwise opaque with its corners cut away. GUI thread.
class CloudUploadHistoryPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr double cornerRadius = 32;

    CloudUploadHistoryPanel(QRect frame, bool translucent);

    bool isTranslucent() const { return m_translucent; }
    // The content, filling the panel; the panel owns it.
    void setContentView(QWidget* content);
    QWidget* contentView() const { return m_content; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyShape();

    QWidget* m_content = nullptr;
    bool m_translucent;
};

// Owns the one uploads window: builds it with a fresh list for every opening, on the screen under
// the pointer at the stored position, moves it when the position changes, and closes it on plain
// Escape, Ctrl+W and the list's close button. Escape closes it while no modal window or popup
// runs: pressed in the window itself (other windows of the program keep their Escape), or in
// another program, heard (not taken) through the global input monitor only while the window is
// shown. GUI thread.
class CloudUploadHistoryWindowController : public QObject {
    Q_OBJECT
public:
    static constexpr QSize panelSize{1040, 680};
    static constexpr double padding = 20;
    static constexpr double moveSeconds = 0.22;

    struct Dependencies {
        // A new list view for each opening; none: an empty view.
        std::function<QWidget*(CloudUploadHistoryWindowController& controller)> makeContent = {};
        // The stored position; none: center.
        std::function<CloudUploadFloatingPosition()> storedPosition = {};
        HistoryPanelEnvironment environment = HistoryPanelEnvironment::desktop();
        std::shared_ptr<HistoryPanelAnimator> animator = {};  // none: Qt's property animations
        std::shared_ptr<GlobalInputMonitor> globalInput = {};  // none: Escape of other programs unheard
        // One of the program's windows has the focus; none asks Qt.
        std::function<bool()> programHasFocus = {};
    };

    // Nothing heard of other programs, an empty view, centred.
    CloudUploadHistoryWindowController();
    explicit CloudUploadHistoryWindowController(Dependencies dependencies, QObject* parent = nullptr);
    ~CloudUploadHistoryWindowController() override;

    // The process's window over the upload history, the cloud manager, the user defaults and the
    // desktop's input monitor (App's wiring builds it).
    static CloudUploadHistoryWindowController& shared();

    // Closes a shown window (false), else shows it (true).
    bool toggleWindow();
    // Shows the window; a shown one is moved to the stored position and activated.
    void showWindow();
    void closeWindow();
    // Moves a shown window to `position` (animated unless motion is reduced); nothing otherwise.
    void updatePosition(CloudUploadFloatingPosition position);
    bool isVisible() const;

    CloudUploadHistoryPanel* panel() const { return m_panel; }
    // The window's frame for `size` at `position` on the screen under the pointer (top-left global),
    // shrunk to that screen's work area and kept inside it when it does not fit.
    QRect frameFor(QSize size, CloudUploadFloatingPosition position) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool canCloseForEscape() const;
    bool programHasFocus() const;
    void setupEscapeMonitors();
    void removeEscapeMonitors();
    CloudUploadFloatingPosition storedPosition() const;

    Dependencies m_d;
    QPointer<CloudUploadHistoryPanel> m_panel;
    bool m_localEscapeMonitor = false;
    // An Escape reached one of our windows since the global monitor last heard one.
    bool m_localEscapeSeen = false;
    GlobalInputMonitor::Subscription m_globalEscapeMonitor;
};
