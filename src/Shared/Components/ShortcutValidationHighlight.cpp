#include "Shared/Components/ShortcutValidationHighlight.h"

#include "Platform/Core/DelayScheduler.h"

#include <QPointer>
#include <QUuid>

namespace {

struct ActiveEntry {
    std::optional<QString> id;
    std::function<void()> dismiss;
};

ActiveEntry& activeEntry()
{
    static ActiveEntry entry;
    return entry;
}

}  // namespace

namespace ShortcutValidationPopoverCoordinator {

void show(const QString& id, std::function<void()> dismiss)
{
    ActiveEntry& entry = activeEntry();
    if (entry.id != id && entry.dismiss) {
        // The action may clear the entry (a closing popover clears its id): call a copy.
        const auto previous = std::exchange(entry.dismiss, nullptr);
        previous();
    }
    entry.id = id;
    entry.dismiss = std::move(dismiss);
}

void clear(const QString& id)
{
    ActiveEntry& entry = activeEntry();
    if (entry.id != id)
        return;
    entry.id.reset();
    entry.dismiss = nullptr;
}

std::optional<QString> activeID()
{
    return activeEntry().id;
}

}  // namespace ShortcutValidationPopoverCoordinator

ShortcutValidationHighlight::ShortcutValidationHighlight(std::optional<ShortcutValidationIssue> issue, DelayScheduler& scheduler,
                                                         QObject* parent)
    : QObject(parent), m_issue(std::move(issue)), m_scheduler(scheduler),
      m_instanceID(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

ShortcutValidationHighlight::~ShortcutValidationHighlight()
{
    cancelDismissTask();
    ShortcutValidationPopoverCoordinator::clear(m_instanceID);
}

void ShortcutValidationHighlight::setIssue(std::optional<ShortcutValidationIssue> issue)
{
    if (issue == m_issue)
        return;
    m_issue = std::move(issue);
    cancelDismissTask();
    emit issueChanged();
    if (!m_issue) {
        setShowPopover(false);
        ShortcutValidationPopoverCoordinator::clear(m_instanceID);
        return;
    }
    QPointer<ShortcutValidationHighlight> self{this};
    ShortcutValidationPopoverCoordinator::show(m_instanceID, [self] {
        if (!self)
            return;
        self->cancelDismissTask();
        self->setShowPopover(false);
    });
    setShowPopover(true);
    m_dismissTask = m_scheduler.after(
        dismissDelay,
        [this] {
            m_dismissTask.reset();
            setShowPopover(false);
            ShortcutValidationPopoverCoordinator::clear(m_instanceID);
        },
        this);
}

void ShortcutValidationHighlight::dismissPopover()
{
    cancelDismissTask();
    setShowPopover(false);
}

void ShortcutValidationHighlight::setShowPopover(bool shown)
{
    if (m_showPopover == shown)
        return;
    m_showPopover = shown;
    if (!shown)
        ShortcutValidationPopoverCoordinator::clear(m_instanceID);
    emit showPopoverChanged(shown);
}

void ShortcutValidationHighlight::cancelDismissTask()
{
    if (auto task = std::exchange(m_dismissTask, nullptr))
        task->cancel();
}

QColor ShortcutValidationHighlight::tint(ShortcutValidationSeverity severity)
{
    return severity == ShortcutValidationSeverity::error ? QColor(255, 59, 48) : QColor(255, 149, 0);
}

QColor ShortcutValidationHighlight::pillFill() const
{
    if (!m_issue)
        return Qt::transparent;
    QColor c = tint(m_issue->severity);
    c.setAlphaF(0.12f);
    return c;
}

QColor ShortcutValidationHighlight::pillBorder() const
{
    if (!m_issue)
        return Qt::transparent;
    QColor c = tint(m_issue->severity);
    c.setAlphaF(0.35f);
    return c;
}
