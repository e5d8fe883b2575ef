#pragma once

#include <QString>

#include <optional>

enum class CaptureHistoryType;

// The floating history panel's settings; each setter stores its value in the program's own settings
// and updates the panel.
class VuroConfigurationHistoryPanelSettings {
public:
    virtual ~VuroConfigurationHistoryPanelSettings() = default;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // "topCenter", "bottomCenter" or "center".
    virtual QString position() const = 0;
    virtual void setPosition(const QString& position) = 0;
    // None: every kind.
    virtual std::optional<CaptureHistoryType> defaultFilter() const = 0;
    virtual void setDefaultFilter(std::optional<CaptureHistoryType> filter) = 0;
    virtual int maxDisplayedItems() const = 0;
    virtual void setMaxDisplayedItems(int count) = 0;
    virtual double panelScale() const = 0;
    virtual void setPanelScale(double scale) = 0;
    virtual int autoClearDays() const = 0;
    virtual void setAutoClearDays(int days) = 0;
};

// The process-wide stores behind [history], [cloud], [annotate], as the configuration file reads and
// writes them. [history.floating] is neither written nor read without its store.
struct VuroConfigurationHistoryCloudAnnotateStores {
    VuroConfigurationHistoryPanelSettings* historyPanel = nullptr;
};
