#include "Features/Onboarding/Components/ShortcutsStepModel.h"

#include "Platform/Core/DelayScheduler.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"

#include <QFutureWatcher>
#include <QtConcurrent>

namespace {

struct OverviewEntry {
    GlobalShortcutKind kind;
    OnboardingStepText action;
};
struct OverviewGroup {
    OnboardingStepText title;
    QList<OverviewEntry> entries;
};

QList<OverviewGroup> overview()
{
    return {
        {{QStringLiteral("shortcut-overlay.capture-section"), QStringLiteral("Capture")},
         {{GlobalShortcutKind::fullscreen, {QStringLiteral("action.capture-fullscreen"), QStringLiteral("Capture Fullscreen")}},
          {GlobalShortcutKind::area, {QStringLiteral("action.capture-area"), QStringLiteral("Capture Area")}},
          {GlobalShortcutKind::ocr, {QStringLiteral("action.capture-text-ocr"), QStringLiteral("Capture Text (OCR)")}}}},
        {{QStringLiteral("onboarding.shortcuts.section-recording"), QStringLiteral("Recording")},
         {{GlobalShortcutKind::recording, {QStringLiteral("menu.record-screen"), QStringLiteral("Record Screen")}}}},
        {{QStringLiteral("onboarding.shortcuts.section-tools"), QStringLiteral("Tools")},
         {{GlobalShortcutKind::annotate, {QStringLiteral("action.open-annotate"), QStringLiteral("Open Annotate")}},
          {GlobalShortcutKind::videoEditor, {QStringLiteral("action.open-video-editor"), QStringLiteral("Open Video Editor")}}}},
    };
}

} // namespace

ShortcutsStepModel::ShortcutsStepModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
}

ShortcutsStepModel::~ShortcutsStepModel()
{
    stopPolling();
}

QStringList ShortcutsStepModel::keyCaps(const KeyboardShortcutManager& shortcuts, GlobalShortcutKind kind)
{
    if (!shortcuts.isShortcutEnabled(kind))
        return {};
    const auto shortcut = shortcuts.shortcut(kind);
    return shortcut ? shortcut->displayParts() : QStringList();
}

std::optional<QStringList> ShortcutsStepModel::desktopBoundKey(const KeyboardShortcutManager& shortcuts, GlobalShortcutKind kind)
{
    if (!shortcuts.isShortcutEnabled(kind) || !shortcuts.shortcut(kind))
        return std::nullopt;
    return shortcuts.desktopChosenKey(KeyboardShortcutManager::hotkeyID(kind));
}

QList<ShortcutsStepModel::Group> ShortcutsStepModel::groups() const
{
    QList<Group> groups;
    for (const OverviewGroup& group : overview()) {
        Group shown{m_deps.texts(group.title), {}};
        for (const OverviewEntry& entry : group.entries) {
            Item item{entry.kind, m_deps.keyCaps ? m_deps.keyCaps(entry.kind) : QStringList(), m_deps.texts(entry.action), {}};
            if (const auto bound = m_deps.desktopBoundKey ? m_deps.desktopBoundKey(entry.kind) : std::nullopt) {
                item.keyCaps = *bound;
                item.desktopNote = m_deps.texts.format(boundByDesktop, {bound->join(u'+')});
            }
            shown.items.append(std::move(item));
        }
        groups.append(std::move(shown));
    }
    return groups;
}

void ShortcutsStepModel::appear()
{
    refreshConflictStatus();
    startPolling();
}

void ShortcutsStepModel::disappear()
{
    stopPolling();
}

void ShortcutsStepModel::refreshConflictStatus()
{
    m_isChecking = true;
    emit checkingChanged();
    m_deps.scheduler.after(refreshDelay, [this] { startCheck(Source::refresh); }, this);
}

void ShortcutsStepModel::startPolling()
{
    stopPolling();
    scheduleTick();
}

void ShortcutsStepModel::scheduleTick()
{
    m_pollCall = m_deps.scheduler.after(pollInterval, [this] {
        scheduleTick();
        // A check still reading (a slow gsettings) makes this tick a no-op: one check at a time.
        if (!m_checkRunning)
            startCheck(Source::poll);
    }, this);
}

void ShortcutsStepModel::stopPolling()
{
    if (m_pollCall)
        std::exchange(m_pollCall, nullptr)->cancel();
}

void ShortcutsStepModel::startCheck(Source source)
{
    if (m_checkRunning) {
        // A refresh asked for while another check reads waits for it and then reads again.
        if (source == Source::refresh)
            m_refreshWaiting = true;
        return;
    }
    m_checkRunning = true;
    using Reading = std::optional<SystemShortcutSnapshot>;
    auto* watcher = new QFutureWatcher<Reading>(this);
    connect(watcher, &QFutureWatcher<Reading>::finished, this, [this, watcher, source] {
        const Reading reading = watcher->result();
        watcher->deleteLater();
        finishCheck(source, m_deps.check ? m_deps.check(reading) : SystemShortcutCheck::clear);
    });
    watcher->setFuture(QtConcurrent::run([read = m_deps.readSystemShortcuts]() -> Reading { return read ? read() : std::nullopt; }));
}

void ShortcutsStepModel::finishCheck(Source source, SystemShortcutCheck status)
{
    m_checkRunning = false;
    if (source == Source::refresh) {
        const bool changed = status != m_status;
        m_status = status;
        m_isChecking = false;
        if (changed)
            emit conflictChanged(false);
        emit checkingChanged();
    } else if (status != m_status) {
        m_status = status;
        emit conflictChanged(true);
    }
    if (std::exchange(m_refreshWaiting, false))
        startCheck(Source::refresh);
}

void ShortcutsStepModel::pressDecline()
{
    stopPolling();
    if (m_deps.onDecline)
        m_deps.onDecline();
}

void ShortcutsStepModel::pressAccept()
{
    if (hasConflict()) {
        triggerConflictHint();
        return;
    }
    stopPolling();
    if (m_deps.onAccept)
        m_deps.onAccept();
}

void ShortcutsStepModel::pressConflictCard()
{
    if (m_deps.openKeyboardSettings)
        m_deps.openKeyboardSettings();
}

void ShortcutsStepModel::triggerConflictHint()
{
    m_highlighted = true;
    emit highlightChanged();
    m_deps.scheduler.after(highlightDuration, [this] {
        m_highlighted = false;
        emit highlightChanged();
    }, this);
    for (std::size_t i = 0; i < shakeOffsets.size(); ++i)
        m_deps.scheduler.after(shakeStep * int(i), [this, offset = shakeOffsets[i]] {
            m_shakeOffset = offset;
            emit shakeOffsetChanged();
        }, this);
}
