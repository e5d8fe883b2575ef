#pragma once

#include "Features/History/HistoryFloatingLayout.h"
#include "Features/History/HistoryFloatingPanelController.h"
#include "Features/History/HistoryRecordFilter.h"
#include "Platform/GlobalInputMonitor.h"
#include "Platform/Desktop/ShortcutConfig.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QUuid>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class DiagnosticLogger;
class FeatureAvailability;
class HistoryCloudUploader;
class HistoryFloatingPanel;
class HistoryFloatingManager;
class ThemeManager;
class UserDefaults;
class QWidget;
enum class CaptureHistoryType;

// A record's upload from the history panel: running, or done (shown for 1.4 s).
enum class HistoryCloudUploadState { uploading, completed };

// Where the floating history panel sits on the screen.
enum class HistoryPanelPosition { topCenter, bottomCenter, center };

struct HistoryPanelPositionInfo {
    HistoryPanelPosition position;
    QStringView raw;
};
inline constexpr std::array kHistoryPanelPositions{
    HistoryPanelPositionInfo{HistoryPanelPosition::topCenter, u"topCenter"},
    HistoryPanelPositionInfo{HistoryPanelPosition::bottomCenter, u"bottomCenter"},
    HistoryPanelPositionInfo{HistoryPanelPosition::center, u"center"},
};
QStringView toRaw(HistoryPanelPosition position);
// Exact, case-sensitive.
std::optional<HistoryPanelPosition> historyPanelPositionFromRaw(QStringView raw);

// How the manager presents the panel: its root view, the desktop it stands on, its animations,
// the theme it is drawn in and the Escape of other programs.
struct HistoryFloatingPresentation {
    using ContentFactory = std::function<QWidget*(HistoryFloatingManager& manager, QWidget* parent)>;
    ContentFactory makeContent = {};  // none: an empty view
    HistoryPanelEnvironment environment = HistoryPanelEnvironment::desktop();
    std::shared_ptr<HistoryPanelAnimator> animator = {};  // none: Qt's property animations
    ThemeManager* theme = nullptr;  // none: light
    // Escape pressed while another program has the focus; none hears nothing.
    std::shared_ptr<GlobalInputMonitor> globalInput = {};
    // One of the program's windows is active; none asks Qt.
    std::function<bool()> programHasFocus = {};
};

// The floating history panel and its settings. The panel shows the strip of recent captures or
// the browser; it hides when it loses the focus or on Escape unless pinned or during a modal
// interaction (see performModalInteraction). The settings are loaded from the user defaults at construction, each
// through its setter, so the loaded values are written back (a first start stores the defaults of
// the switch, the item count, the auto-clear days and the scale), and stored there on every
// change. GUI thread only.
class HistoryFloatingManager : public QObject {
    Q_OBJECT
public:
    static constexpr double minPanelScale = 0.8, maxPanelScale = 1.4;
    // Ctrl+E: the key that switches the shown panel between its strip and its browser.
    static constexpr ShortcutConfig defaultToggleModeShortcut{14, ShortcutConfig::commandMask};

    HistoryFloatingManager(UserDefaults& defaults, const FeatureAvailability& availability, DiagnosticLogger& logger,
                           HistoryFloatingPresentation presentation = {}, QObject* parent = nullptr);
    ~HistoryFloatingManager() override;

    // The process's panel (App's wiring builds it, with the program's content).
    static HistoryFloatingManager& shared();

    // The panel is on screen, its hide animation included.
    bool isVisible() const;
    // Showing or shown, not hiding.
    bool isPresenting() const;
    // Hides a presenting panel; else shows the strip, or the browser while the strip is off.
    void toggle();
    // The strip, when it is switched on.
    void showCompact();
    // Strip and browser, while the strip is on.
    void togglePresentationMode();
    // Hides the panel and drops the pin.
    void hide();
    // Pins or unpins; a pinned panel stays when it loses the focus or on Escape in another program.
    void togglePin();
    // Activates the panel when there is one.
    void focusPanel();
    // Lays a shown panel out again (a new scale); nothing while hidden.
    void refreshPanel();
    // Runs `body` (a modal alert) while the panel must not hide, and answers its result. The
    // interaction ends a turn after the body returns, so focus changes the alert caused are
    // ignored; then a presenting panel is activated again. Interactions may nest.
    template <typename Body>
    std::invoke_result_t<Body> performModalInteraction(Body&& body)
    {
        beginModalInteraction();
        if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
            body();
            endModalInteractionLater();
        } else {
            auto result = body();
            endModalInteractionLater();
            return result;
        }
    }
    bool isModalInteractionActive() const { return m_modalInteractionDepth > 0; }
    HistoryFloatingPanelController& panelController() { return *m_panelController; }

    // HistorySettingKeys::floatingEnabled, on by default; off also hides the panel.
    bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool enabled);
    // HistorySettingKeys::floatingPosition, the raw value; top centre by default.
    HistoryPanelPosition position() const { return m_position; }
    void setPosition(HistoryPanelPosition position);
    // HistorySettingKeys::floatingDefaultFilter, the kind's raw value; none (every kind) removes the key.
    std::optional<CaptureHistoryType> defaultFilter() const { return m_defaultFilter; }
    void setDefaultFilter(std::optional<CaptureHistoryType> filter);
    // HistorySettingKeys::floatingMaxDisplayedItems, 10 by default.
    int maxDisplayedItems() const { return m_maxDisplayedItems; }
    void setMaxDisplayedItems(int count);
    // HistorySettingKeys::floatingScale, held to 0.8 … 1.4 (a value that is not a number gives 1.0); 1.0 by
    // default.
    double panelScale() const { return m_panelScale; }
    void setPanelScale(double scale);
    // HistorySettingKeys::floatingAutoClearDays, 0 (never) by default.
    int autoClearDays() const { return m_autoClearDays; }
    void setAutoClearDays(int days);
    // HistorySettingKeys::toggleModeShortcut, its JSON form; none removes the key, and the next start reads
    // Ctrl+E again (switching it off is `setToggleModeShortcutEnabled`).
    std::optional<ShortcutConfig> toggleModeShortcut() const { return m_toggleModeShortcut; }
    void setToggleModeShortcut(std::optional<ShortcutConfig> shortcut);
    // HistorySettingKeys::toggleModeShortcutEnabled, on by default.
    bool isToggleModeShortcutEnabled() const { return m_isToggleModeShortcutEnabled; }
    void setToggleModeShortcutEnabled(bool enabled);

    // The panel's published state, read and assigned by its views. The search text, kind and time
    // window are the browser's; each setter emits its signal only on a change.
    HistoryFloatingPresentationMode presentationMode() const { return m_presentationMode; }
    bool isPinned() const { return m_isPinned; }
    const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    std::optional<CaptureHistoryType> expandedFilter() const { return m_expandedFilter; }
    void setExpandedFilter(std::optional<CaptureHistoryType> filter);
    HistoryFloatingTimeFilter expandedTimeFilter() const { return m_expandedTimeFilter; }
    void setExpandedTimeFilter(HistoryFloatingTimeFilter filter);

    // The browser with the given kind, else the current browser kind, else the default filter; the
    // time window back to all and the search text emptied.
    void showExpanded(std::optional<CaptureHistoryType> initialFilter = std::nullopt);
    // Back to the strip (hidden instead while the panel is switched off).
    void collapse();

    // The upload state of each record that has one.
    const QHash<QUuid, HistoryCloudUploadState>& cloudUploadStates() const { return m_cloudUploadStates; }
    std::optional<HistoryCloudUploadState> cloudUploadState(const CaptureHistoryRecord& record) const;

signals:
    void settingsChanged();
    void presentationModeChanged();
    void pinnedChanged();
    void searchTextChanged();
    void expandedFilterChanged();
    void expandedTimeFilterChanged();
    void cloudUploadStatesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadSettings();
    void setPresentationMode(HistoryFloatingPresentationMode mode);
    void presentCurrentMode();
    void resetExpandedState(std::optional<CaptureHistoryType> filter);
    void handlePanelDidResignKey();
    void setupEscapeMonitors();
    void removeEscapeMonitors();
    void handleGlobalEscape();
    void configurePanel(HistoryFloatingPanel& panel);
    void beginModalInteraction();
    void endModalInteractionLater();

    UserDefaults& m_defaults;
    const FeatureAvailability& m_availability;
    DiagnosticLogger& m_logger;
    bool m_isEnabled = true;
    HistoryPanelPosition m_position = HistoryPanelPosition::topCenter;
    std::optional<CaptureHistoryType> m_defaultFilter;
    int m_maxDisplayedItems = 10;
    double m_panelScale = 1.0;
    int m_autoClearDays = 0;
    std::optional<ShortcutConfig> m_toggleModeShortcut = defaultToggleModeShortcut;
    bool m_isToggleModeShortcutEnabled = true;
    HistoryFloatingPresentationMode m_presentationMode = HistoryFloatingPresentationMode::compact;
    bool m_isPinned = false;
    QString m_searchText;
    std::optional<CaptureHistoryType> m_expandedFilter;
    HistoryFloatingTimeFilter m_expandedTimeFilter = HistoryFloatingTimeFilter::all;
    QHash<QUuid, HistoryCloudUploadState> m_cloudUploadStates;
    HistoryFloatingPresentation m_presentation;
    // Built for each showing of the panel; the controller gives it back when a panel closes.
    std::unique_ptr<QWidget> m_panelContentView;
    std::unique_ptr<HistoryFloatingPanelController> m_panelController;
    bool m_localEscapeMonitor = false;
    std::unique_ptr<GlobalInputMonitor::Subscription> m_globalEscapeMonitor;
    quint64 m_escapeMonitorGeneration = 0;
    int m_modalInteractionDepth = 0;

public:
    // The panel's uploads, run by the uploader (App's wiring installs the process's one).
    // Without one, an upload request is reported as not available.
    void setCloudUploader(HistoryCloudUploader* uploader) { m_cloudUploader = uploader; }
    void uploadToCloud(const CaptureHistoryRecord& record);
    void markCloudUploadCompleted(const QUuid& recordId);
    // Sets or (with none) removes the record's upload state; emits cloudUploadStatesChanged on a change.
    void setCloudUploadState(const QUuid& recordId, std::optional<HistoryCloudUploadState> state);

private:
    HistoryCloudUploader* m_cloudUploader = nullptr;
};
