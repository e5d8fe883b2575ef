#pragma once

#include "Features/Onboarding/VuroOnboardingModel.h"

#include <QIcon>
#include <QWidget>

#include <optional>
#include <vector>

class OnboardingLocalizationController;
class PermissionRow;
class QScrollArea;
namespace VSDesignSystem {
class Button;
} // namespace VSDesignSystem

// The feature tour's content over the onboarding backdrop: the program's icon, the welcome, the
// four features with their shortcuts as key caps, the screen-recording row, and "Get Started"
// (also Return). The column is at most 460 points wide, centred, and scrolls when taller than the
// window. The permission is checked again when the view is shown and each time the program
// becomes active.
class VuroOnboardingView : public QWidget {
    Q_OBJECT
public:
    static constexpr int maximumColumnWidth = 460;

    VuroOnboardingView(VuroOnboardingModel& model, OnboardingLocalizationController& localization, QIcon appIcon,
                       QWidget* parent = nullptr);

    // A view that owns its model and its language controller (over `languages`).
    static VuroOnboardingView* make(VuroOnboardingModel::Dependencies dependencies, AppLanguageManager& languages, QIcon appIcon,
                                    QWidget* parent = nullptr);

    VuroOnboardingModel& model() const { return m_model; }
    PermissionRow* permissionRow() const { return m_permission; }
    VSDesignSystem::Button* getStartedButton() const { return m_getStarted; }
    QWidget* column() const { return m_column; }
    // The key caps of a feature row, by feature id; empty when the row shows none.
    QStringList shownKeys(const QString& featureId) const;
    // The command a feature row shows in place of keys, by feature id; empty when it shows none.
    QString shownCommand(const QString& featureId) const;

    // As high as the column at the view's width with its margins: a window's scroll area around the
    // view scrolls, with its bar, where the window is lower.
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshPermission();
    void refreshShortcuts();
    void layoutColumn();

    VuroOnboardingModel& m_model;
    QWidget* m_background;
    QScrollArea* m_scroll;
    QWidget* m_column;
    QWidget* m_strut;
    PermissionRow* m_permission;
    VSDesignSystem::Button* m_getStarted;
    struct FeatureKeys {
        QString id;
        std::optional<GlobalShortcutKind> kind;
        QWidget* caps;
        QWidget* command;
    };
    std::vector<FeatureKeys> m_features;
};
