#include "Features/Recording/Models/RecordingAnnotationState.h"

#include "Shared/Styles/SystemColors.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Platform/Core/Clock.h"
#include "Platform/GlobalInputMonitor.h"

#include <QKeyEvent>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace {

// The character a code point stands for, empty for controls and code points out of range.
QString printableKeyCharacter(char32_t codePoint)
{
    if (codePoint < 0x20 || (codePoint >= 0x7f && codePoint < 0xa0) || codePoint > 0x10ffff)
        return {};
    return QString::fromUcs4(&codePoint, 1);
}

} // namespace

RecordingAnnotationKeyPress RecordingAnnotationKeyPress::from(const QKeyEvent& event)
{
    // Qt's key is the unmodified key's character (letters in upper case) for keys that type one.
    const int key = event.key();
    const QString ignoring = key > 0 && key < Qt::Key_Escape ? printableKeyCharacter(char32_t(key)) : QString();
    return {.charactersIgnoringModifiers = ignoring, .characters = event.text()};
}

RecordingAnnotationKeyPress RecordingAnnotationKeyPress::from(const GlobalKeyPress& key)
{
    // Keysyms of Latin-1 characters are their code points; other characters are 0x01000000 + code.
    QString ignoring;
    if (key.keysym >= 0x20 && key.keysym <= 0xff)
        ignoring = printableKeyCharacter(key.keysym);
    else if (key.keysym >= 0x01000100 && key.keysym <= 0x0110ffff)
        ignoring = printableKeyCharacter(key.keysym - 0x01000000);
    return {.charactersIgnoringModifiers = ignoring, .characters = key.text};
}

RecordingAnnotationState::Dependencies RecordingAnnotationState::defaultDependencies()
{
    return {.clock = Clock::system(), .shortcuts = AnnotateShortcutManager::shared()};
}

RecordingAnnotationState::RecordingAnnotationState(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_dependencies(dependencies), m_strokeColor(SystemColors::red())
{
}

RecordingAnnotationState::~RecordingAnnotationState() = default;

void RecordingAnnotationState::setAnnotations(QList<RecordingAnnotationEntry> annotations)
{
    m_annotations = std::move(annotations);
    emit annotationsChanged();
    emit changed();
}

void RecordingAnnotationState::setSelectedTool(AnnotationToolType tool)
{
    m_selectedTool = tool;
    emit selectedToolChanged(tool);
    emit changed();
}

void RecordingAnnotationState::setSelectedAnnotationId(std::optional<QUuid> id)
{
    m_selectedAnnotationId = id;
    emit selectedAnnotationIdChanged();
    emit changed();
}

void RecordingAnnotationState::setStrokeColor(const QColor& color)
{
    m_strokeColor = color;
    emit strokeColorChanged(color);
    emit changed();
}

void RecordingAnnotationState::setStrokeWidth(double width)
{
    m_strokeWidth = width;
    emit strokeWidthChanged(width);
    emit changed();
}

void RecordingAnnotationState::setAnnotationEnabled(bool enabled)
{
    m_isAnnotationEnabled = enabled;
    emit annotationEnabledChanged(enabled);
    emit changed();
    if (!enabled)
        setSelectedTool(AnnotationToolType::selection);
}

void RecordingAnnotationState::togglePen()
{
    // Switched on, the palette shows and the pointer passes through until a drawing tool is chosen.
    setAnnotationEnabled(!m_isAnnotationEnabled);
}

void RecordingAnnotationState::setToolClearModes(std::map<AnnotationToolType, AnnotationClearMode> modes)
{
    m_toolClearModes = std::move(modes);
    emit toolClearModesChanged();
    emit changed();
}

void RecordingAnnotationState::setToolClearMode(AnnotationToolType tool, AnnotationClearMode mode)
{
    std::map<AnnotationToolType, AnnotationClearMode> modes = m_toolClearModes;
    modes[tool] = mode;
    setToolClearModes(std::move(modes));
}

void RecordingAnnotationState::setShortcutModeActive(bool active)
{
    m_isShortcutModeActive = active;
    emit shortcutModeActiveChanged(active);
    emit changed();
}

AnnotationClearMode RecordingAnnotationState::clearMode(AnnotationToolType tool) const
{
    const auto found = m_toolClearModes.find(tool);
    return found == m_toolClearModes.end() ? AnnotationClearMode::persist() : found->second;
}

void RecordingAnnotationState::appendAnnotation(const AnnotationItem& item, AnnotationToolType tool)
{
    QList<RecordingAnnotationEntry> annotations = m_annotations;
    annotations.append(RecordingAnnotationEntry(item, m_dependencies.clock.now(), tool));
    setAnnotations(std::move(annotations));
    enforceCountLimit(tool);
}

void RecordingAnnotationState::enforceCountLimit(AnnotationToolType tool)
{
    const std::optional<int> limit = clearMode(tool).countBasedCount();
    if (!limit)
        return;
    QList<QUuid> ofTool;
    for (const RecordingAnnotationEntry& entry : m_annotations)
        if (entry.createdByTool() == tool)
            ofTool.append(entry.id());
    const qsizetype excess = ofTool.size() - std::max(*limit, 0);
    if (excess <= 0)
        return;
    const QSet<QUuid> removed(ofTool.cbegin(), ofTool.cbegin() + excess);
    QList<RecordingAnnotationEntry> kept;
    for (const RecordingAnnotationEntry& entry : m_annotations)
        if (!removed.contains(entry.id()))
            kept.append(entry);
    setAnnotations(std::move(kept));
}

bool RecordingAnnotationState::selectTool(const RecordingAnnotationKeyPress& key)
{
    if (!m_isAnnotationEnabled || !m_isShortcutModeActive)
        return false;
    const QString& typed = key.charactersIgnoringModifiers.isEmpty() ? key.characters : key.charactersIgnoringModifiers;
    const QString lowered = typed.toLower();
    if (lowered.isEmpty())
        return false;
    // The first character: a surrogate pair stays whole.
    const qsizetype length = lowered.size() > 1 && lowered.at(0).isHighSurrogate() && lowered.at(1).isLowSurrogate() ? 2 : 1;
    const std::optional<AnnotationToolType> tool = m_dependencies.shortcuts.tool(lowered.left(length));
    if (!tool || std::ranges::find(availableTools, *tool) == availableTools.end())
        return false;
    setSelectedTool(*tool);
    return true;
}

void RecordingAnnotationState::deleteSelected()
{
    if (!m_selectedAnnotationId)
        return;
    const QUuid id = *m_selectedAnnotationId;
    QList<RecordingAnnotationEntry> kept;
    for (const RecordingAnnotationEntry& entry : m_annotations)
        if (entry.id() != id)
            kept.append(entry);
    setAnnotations(std::move(kept));
    setSelectedAnnotationId(std::nullopt);
}

void RecordingAnnotationState::clearAll()
{
    setAnnotations({});
    setSelectedAnnotationId(std::nullopt);
}

void RecordingAnnotationState::startCleanupTimer()
{
    stopCleanupTimer();
    // Owned by the state, so it stops with it and never fires for a state that is gone.
    m_cleanupTimer = std::make_unique<QTimer>();
    m_cleanupTimer->setInterval(cleanupIntervalMs);
    connect(m_cleanupTimer.get(), &QTimer::timeout, this, &RecordingAnnotationState::removeExpired);
    m_cleanupTimer->start();
}

void RecordingAnnotationState::stopCleanupTimer()
{
    m_cleanupTimer.reset();
}

bool RecordingAnnotationState::isCleanupTimerRunning() const
{
    return m_cleanupTimer && m_cleanupTimer->isActive();
}

void RecordingAnnotationState::removeExpired()
{
    const QDateTime now = m_dependencies.clock.now();
    bool changedAny = false;
    QList<RecordingAnnotationEntry> kept;
    kept.reserve(m_annotations.size());
    for (const RecordingAnnotationEntry& entry : m_annotations) {
        const auto mode = m_toolClearModes.find(entry.createdByTool());
        const std::optional<double> lifetime = mode == m_toolClearModes.end() ? std::nullopt : mode->second.timeBasedSeconds();
        if (!lifetime) {
            kept.append(entry);
            continue;
        }
        const double age = entry.createdAt().msecsTo(now) / 1000.0;
        if (age >= *lifetime) {
            changedAny = true;
            continue;
        }
        RecordingAnnotationEntry next = entry;
        if (age >= *lifetime - 0.5) {
            next.opacity = std::max(0.0, 1.0 - (age - (*lifetime - 0.5)) * 2);
            changedAny = true;
        }
        kept.append(std::move(next));
    }
    setAnnotations(std::move(kept));
    if (changedAny)
        emit changed();
}
