#pragma once

#include "Shared/Components/ShortcutValidationIssue.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class DelayScheduler;
class ScheduledCall;

// Keeps at most one validation popover open in the process: showing one closes the other
// instance's. GUI thread only.
namespace ShortcutValidationPopoverCoordinator {
// Calls the stored dismiss action when another id holds the entry; then stores this one.
void show(const QString& id, std::function<void()> dismiss);
// Forgets the entry when `id` holds it (without calling its action); otherwise nothing.
void clear(const QString& id);
// The id whose popover is open.
std::optional<QString> activeID();
}  // namespace ShortcutValidationPopoverCoordinator

// The feedback of one recorder control for the owner's verdict: a tint in the issue's colour
// while an issue stands, and a popover that opens on each change to a new issue and closes by
// itself after 4 seconds. An issue already present when the control is made opens no popover.
// Destroying it clears its coordinator entry.
class ShortcutValidationHighlight final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds dismissDelay{4000};

    explicit ShortcutValidationHighlight(std::optional<ShortcutValidationIssue> issue, DelayScheduler& scheduler,
                                         QObject* parent = nullptr);
    ~ShortcutValidationHighlight() override;

    const std::optional<ShortcutValidationIssue>& issue() const { return m_issue; }
    void setIssue(std::optional<ShortcutValidationIssue> issue);

    bool showPopover() const { return m_showPopover; }
    // The user closed the popover (a click outside it).
    void dismissPopover();
    const QString& instanceID() const { return m_instanceID; }

    // Orange or red at 12 % for the fill and 35 % for the border; clear without an issue.
    QColor pillFill() const;
    QColor pillBorder() const;
    static QColor tint(ShortcutValidationSeverity severity);

signals:
    void issueChanged();
    void showPopoverChanged(bool shown);

private:
    void setShowPopover(bool shown);
    void cancelDismissTask();

    std::optional<ShortcutValidationIssue> m_issue;
    DelayScheduler& m_scheduler;
    std::shared_ptr<ScheduledCall> m_dismissTask;
    QString m_instanceID;
    bool m_showPopover = false;
};
