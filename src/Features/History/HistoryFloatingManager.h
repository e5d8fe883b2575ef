#pragma once

#include <QObject>
#include <QStringView>

#include <array>
#include <optional>

class FeatureAvailability;
class UserDefaults;
enum class CaptureHistoryType;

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

// The floating history panel and its settings. This version has no panel yet: toggling it is
// reported as not available. The settings are loaded from the user defaults at construction and
// stored there on every change. GUI thread only.
class HistoryFloatingManager : public QObject {
    Q_OBJECT
public:
    static constexpr double minPanelScale = 0.8, maxPanelScale = 1.4;

    HistoryFloatingManager(UserDefaults& defaults, const FeatureAvailability& availability, QObject* parent = nullptr);

    static HistoryFloatingManager& shared();

    bool isVisible() const { return false; }
    // Shows the panel when hidden, hides it when shown.
    void toggle();

    // "history.floating.enabled", on by default; off also hides the panel.
    bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool enabled);
    // "history.floating.position", the raw value; top centre by default.
    HistoryPanelPosition position() const { return m_position; }
    void setPosition(HistoryPanelPosition position);
    // "history.floating.defaultFilter", the kind's raw value; none (every kind) removes the key.
    std::optional<CaptureHistoryType> defaultFilter() const { return m_defaultFilter; }
    void setDefaultFilter(std::optional<CaptureHistoryType> filter);
    // "history.floating.maxDisplayedItems", 10 by default.
    int maxDisplayedItems() const { return m_maxDisplayedItems; }
    void setMaxDisplayedItems(int count);
    // "history.floating.scale", held to 0.8 … 1.4; 1.0 by default.
    double panelScale() const { return m_panelScale; }
    void setPanelScale(double scale);
    // "history.floating.autoClearDays", 0 (never) by default.
    int autoClearDays() const { return m_autoClearDays; }
    void setAutoClearDays(int days);

signals:
    void settingsChanged();

private:
    UserDefaults& m_defaults;
    const FeatureAvailability& m_availability;
    bool m_isEnabled = true;
    HistoryPanelPosition m_position = HistoryPanelPosition::topCenter;
    std::optional<CaptureHistoryType> m_defaultFilter;
    int m_maxDisplayedItems = 10;
    double m_panelScale = 1.0;
    int m_autoClearDays = 0;
};
