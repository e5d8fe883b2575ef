#include "Shared/Components/SingleKeyRecorderModel.h"

#include "Platform/X11/KeyboardLayout.h"
#include "Shared/Localization/Texts/CaptureKind.h"
#include "Shared/Localization/Texts/ShortcutRecorder.h"

#include <QKeyEvent>

std::vector<AnnotationToolBadge> badges(AnnotationToolContext context)
{
    const AnnotationToolBadge dadevoviza{L10n::CaptureKind::dadevoviza(), QColor(0, 122, 255)};
    const AnnotationToolBadge recording{L10n::CaptureKind::recording(), QColor(255, 149, 0)};
    switch (context) {
    case AnnotationToolContext::dadevovizaOnly:
        return {dadevoviza};
    case AnnotationToolContext::recordingOnly:
        return {recording};
    case AnnotationToolContext::both:
        break;
    }
    return {dadevoviza, recording};
}

SingleKeyRecorderModel::SingleKeyRecorderModel(Fields fields, GlobalShortcutSuppression& suppression, LayoutSource layout,
                                               KeyRecording::ListenerFactory listen, QObject* parent)
    : QObject(parent), m_fields(std::move(fields)), m_layout(std::move(layout)), m_recording(suppression, std::move(listen))
{
    connect(&m_recording, &KeyRecording::recordingChanged, this, &SingleKeyRecorderModel::changed);
}

const KeyboardLayout* SingleKeyRecorderModel::currentLayout()
{
    return KeyboardLayout::current();
}

void SingleKeyRecorderModel::setShortcut(std::optional<QChar> shortcut)
{
    if (m_fields.shortcut == shortcut)
        return;
    m_fields.shortcut = shortcut;
    emit changed();
}

void SingleKeyRecorderModel::setValidationIssue(std::optional<ShortcutValidationIssue> issue)
{
    if (m_fields.validationIssue == issue)
        return;
    m_fields.validationIssue = std::move(issue);
    emit changed();
}

void SingleKeyRecorderModel::setConflictingToolName(std::optional<QString> name)
{
    if (m_fields.conflictingToolName == name)
        return;
    m_fields.conflictingToolName = std::move(name);
    emit changed();
}

void SingleKeyRecorderModel::setEnabled(bool enabled)
{
    if (m_fields.isEnabled == enabled)
        return;
    m_fields.isEnabled = enabled;
    if (!enabled)
        stopRecording();
    emit changed();
}

bool SingleKeyRecorderModel::isResetDisabled() const
{
    return !m_fields.isEnabled || isRecording() || m_fields.shortcut == m_fields.defaultShortcut;
}

std::optional<QString> SingleKeyRecorderModel::conflictNote() const
{
    if (!m_fields.isEnabled || m_fields.validationIssue || !m_fields.conflictingToolName)
        return std::nullopt;
    return L10n::ShortcutRecorder::usedBy(*m_fields.conflictingToolName);
}

QString SingleKeyRecorderModel::buttonToolTip() const
{
    return m_fields.isEnabled ? L10n::ShortcutRecorder::clickToRecord() : L10n::ShortcutRecorder::turnOnToEdit();
}

std::optional<QString> SingleKeyRecorderModel::keyCapText() const
{
    if (!m_fields.shortcut)
        return std::nullopt;
    return QString(*m_fields.shortcut).toUpper();
}

void SingleKeyRecorderModel::startRecording()
{
    if (isRecording() || !m_fields.isEnabled)
        return;
    m_recording.start([this](const QKeyEvent& event) { handleKey(event); });
}

void SingleKeyRecorderModel::stopRecording()
{
    m_recording.stop();
}

void SingleKeyRecorderModel::resetToDefault()
{
    const auto target = m_fields.defaultShortcut;
    if (m_fields.onChanged && m_fields.onChanged(target))
        setShortcut(target);
}

std::optional<QChar> SingleKeyRecorderModel::recordableCharacter(const QKeyEvent& event, const KeyboardLayout* layout)
{
    if (!layout)
        return std::nullopt;
    const auto text = layout->shiftLevelCharacter(event.nativeScanCode(), event.modifiers().testFlag(Qt::ShiftModifier));
    if (!text || text->isEmpty())
        return std::nullopt;
    const QString lower = text->toLower();
    if (lower.isEmpty())
        return std::nullopt;
    const QChar character = lower.front();
    if (character.isLetterOrNumber() || character.isPunct() || character.isSymbol())
        return character;
    return std::nullopt;
}

void SingleKeyRecorderModel::handleKey(const QKeyEvent& event)
{
    const OnChanged report = m_fields.onChanged;
    const LayoutSource layout = m_layout;
    m_recording.handleKey(
        event,
        [report] {
            if (report)
                report(std::nullopt);
        },
        [report, layout](const QKeyEvent& key) -> KeyRecording::Verdict {
            const auto character = recordableCharacter(key, layout ? layout() : nullptr);
            if (character && report)
                report(character);
            return {.taken = character.has_value()};
        });
}
