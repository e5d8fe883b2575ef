#pragma once

#include "Services/Configuration/VuroConfigurationStores.h"

class MenuBarCustomizationStore;
class PreferencesManager;
class QuickAccessActionConfigurationStore;
class QuickAccessManager;
class QuickAccessSwipeActionStore;
class QuickAccessTrackpadSwipeModeStore;

// The configuration tables' view of given stores; the live fill passes the process's own.
// Every store must outlive the answer.
void fillMenuBarConfigurationStores(VuroConfigurationGeneralStores& stores, MenuBarCustomizationStore& menuBar,
                                    std::function<bool()> hasCustomIcon);
VuroConfigurationCaptureStores captureConfigurationStores(PreferencesManager& preferences);
VuroConfigurationQuickAccessStores quickAccessConfigurationStores(QuickAccessManager& manager,
                                                                  QuickAccessActionConfigurationStore& actions,
                                                                  QuickAccessSwipeActionStore& swipes,
                                                                  QuickAccessTrackpadSwipeModeStore& trackpad);

class AnnotateShortcutManager;
class HistoryFloatingManager;
class QuickAccessActionShortcutStore;
class QuickAccessManager;

// The configuration tables' views of the program's stores; each forwards to the store it was given.

class HistoryPanelConfigurationSettings final : public VuroConfigurationHistoryPanelSettings {
public:
    explicit HistoryPanelConfigurationSettings(HistoryFloatingManager& manager) : m_manager(manager) {}
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;
    QString position() const override;
    // A text that names no position changes nothing.
    void setPosition(const QString& position) override;
    std::optional<CaptureHistoryType> defaultFilter() const override;
    void setDefaultFilter(std::optional<CaptureHistoryType> filter) override;
    int maxDisplayedItems() const override;
    void setMaxDisplayedItems(int count) override;
    double panelScale() const override;
    void setPanelScale(double scale) override;
    int autoClearDays() const override;
    void setAutoClearDays(int days) override;

private:
    HistoryFloatingManager& m_manager;
};

class OpenEditorConfigurationShortcut final : public VuroConfigurationOpenEditorShortcut {
public:
    explicit OpenEditorConfigurationShortcut(QuickAccessManager& manager) : m_manager(manager) {}
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;
    std::optional<ShortcutConfig> shortcut() const override;
    void setShortcut(const std::optional<ShortcutConfig>& shortcut) override;

private:
    QuickAccessManager& m_manager;
};

// Actions named by a text that is no action's raw value read as switched off without a shortcut and
// change nothing.
class CardActionConfigurationShortcuts final : public VuroConfigurationCardActionShortcuts {
public:
    explicit CardActionConfigurationShortcuts(QuickAccessActionShortcutStore& store) : m_store(store) {}
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;
    bool isEnabled(const QString& action) const override;
    void setEnabled(bool enabled, const QString& action) override;
    std::optional<ShortcutConfig> shortcut(const QString& action) const override;
    void setShortcut(const std::optional<ShortcutConfig>& shortcut, const QString& action) override;

private:
    QuickAccessActionShortcutStore& m_store;
};

// Tools named by a text that is no tool's raw value read as switched off without a key and change
// nothing.
class AnnotateConfigurationShortcuts final : public VuroConfigurationAnnotateShortcuts {
public:
    explicit AnnotateConfigurationShortcuts(AnnotateShortcutManager& manager) : m_manager(manager) {}
    std::optional<QString> toolShortcut(const QString& tool) const override;
    void setToolShortcut(const std::optional<QString>& character, const QString& tool) override;
    bool isToolShortcutEnabled(const QString& tool) const override;
    void setToolShortcutEnabled(bool enabled, const QString& tool) override;
    std::optional<ShortcutConfig> actionShortcut(AnnotateActionShortcutKind kind) const override;
    void setActionShortcut(const std::optional<ShortcutConfig>& shortcut, AnnotateActionShortcutKind kind) override;
    bool isActionShortcutEnabled(AnnotateActionShortcutKind kind) const override;
    void setActionShortcutEnabled(bool enabled, AnnotateActionShortcutKind kind) override;

private:
    AnnotateShortcutManager& m_manager;
};
