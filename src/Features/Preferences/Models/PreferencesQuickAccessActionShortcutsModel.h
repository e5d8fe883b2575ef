#pragma once

#include "Features/QuickAccess/QuickAccessActionKind.h"
#include "Platform/Desktop/ShortcutConfig.h"
#include "Shared/Components/ShortcutValidationIssue.h"

#include <QObject>
#include <QString>

#include <map>
#include <optional>

class QuickAccessActionConfigurationStore;
class QuickAccessActionShortcutStore;
class ShortcutValidationService;

// The card action shortcuts of the shortcuts pane: the store holds every value; this keeps only
// the issues shown, which start empty each time the section is built. GUI thread.
class PreferencesQuickAccessActionShortcutsModel final : public QObject {
    Q_OBJECT
public:
    PreferencesQuickAccessActionShortcutsModel(QuickAccessActionShortcutStore& store, QuickAccessActionConfigurationStore& cards,
                                               const ShortcutValidationService& validator, QObject* parent = nullptr);

    bool isMasterEnabled() const;
    void setMasterEnabled(bool enabled);

    std::optional<ShortcutConfig> shortcut(QuickAccessActionKind action) const;
    bool isEnabled(QuickAccessActionKind action) const;
    std::optional<ShortcutValidationIssue> issue(QuickAccessActionKind action) const;
    // Validates and, when allowed, stores; true when stored.
    bool handleChange(std::optional<ShortcutConfig> shortcut, QuickAccessActionKind action);
    // Switching on validates the current shortcut; refused, the action stays off.
    void setEnabled(QuickAccessActionKind action, bool enabled);
    QString footnote(QuickAccessActionKind action) const;
    void reset();

signals:
    void changed();

private:
    void setIssue(QuickAccessActionKind action, const std::optional<ShortcutValidationIssue>& issue);

    QuickAccessActionShortcutStore& m_store;
    QuickAccessActionConfigurationStore& m_cards;
    const ShortcutValidationService& m_validator;
    std::map<QuickAccessActionKind, ShortcutValidationIssue> m_issues;
};
