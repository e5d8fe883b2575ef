#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class OnboardingLocalizationController;
class QLabel;
namespace VSDesignSystem {
class Button;
class Label;
} // namespace VSDesignSystem

// The state a permission row shows.
struct PermissionRowStatus {
    enum class Kind { needsAction, blocked, granted };

    Kind kind = Kind::granted;
    QString label;        // blocked: the warning mark's tooltip
    QString buttonTitle;  // needsAction, blocked

    // Missing: the button, titled `buttonTitle`.
    static PermissionRowStatus needsAction(const QString& buttonTitle) { return {Kind::needsAction, {}, buttonTitle}; }
    // Present but unusable: the warning mark (tooltip `label`) and the button.
    static PermissionRowStatus blocked(const QString& label, const QString& buttonTitle) { return {Kind::blocked, label, buttonTitle}; }
    // No button; the green "Granted" badge.
    static PermissionRowStatus granted() { return {}; }

    std::optional<QString> actionTitle() const;
    std::optional<QString> blockedLabel() const;
    bool showsGrantedBadge() const { return kind == Kind::granted; }
    bool operator==(const PermissionRowStatus&) const = default;
};

// The card of one system permission on the onboarding screens and the feature tour: its symbol,
// name, a "Required" or "Optional" tag and one line of explanation, then the green "Granted" badge
// or an action button; an orange warning mark on the symbol when the permission is blocked. The
// row only shows: the host computes the status, passes new texts and acts on `onGrant` (called
// once per press). The tag and badge texts follow the controller's language.
class PermissionRow : public QWidget {
    Q_OBJECT
public:
    PermissionRow(const QString& icon, const QString& title, const QString& description, PermissionRowStatus status,
                  bool isRequired, std::function<void()> onGrant, OnboardingLocalizationController& localization,
                  QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setDescription(const QString& description);
    void setStatus(const PermissionRowStatus& status);
    void setRequired(bool required);
    PermissionRowStatus status() const { return m_status; }

    // What is shown, for the host and tests.
    QString titleText() const;
    QString descriptionText() const;
    QString tagText() const;
    // The badge's text while granted, else none.
    std::optional<QString> badgeText() const;
    // The warning mark's tooltip while blocked, else none.
    std::optional<QString> warningMark() const;
    // The action button while one is shown, else null.
    VSDesignSystem::Button* actionButton() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Pill;
    class WarningMark;

    void refresh();
    void placeWarningMark();

    OnboardingLocalizationController& m_localization;
    std::function<void()> m_onGrant;
    PermissionRowStatus m_status;
    bool m_required;
    QWidget* m_tile;
    WarningMark* m_mark;
    VSDesignSystem::Label* m_title;
    VSDesignSystem::Label* m_description;
    Pill* m_tag;
    Pill* m_badge;
    VSDesignSystem::Button* m_button;
};
