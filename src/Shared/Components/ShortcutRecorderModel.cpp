#include "Shared/Components/ShortcutRecorderModel.h"

#include "Shared/Localization/Texts/ShortcutRecorder.h"

#include <QKeyEvent>

ShortcutRecorderModel::ShortcutRecorderModel(Fields fields, GlobalShortcutSuppression& suppression,
                                             KeyRecording::ListenerFactory listen, QObject* parent)
    : QObject(parent), m_fields(std::move(fields)), m_recording(suppression, std::move(listen))
{
    connect(&m_recording, &KeyRecording::recordingChanged, this, &ShortcutRecorderModel::changed);
    connect(&m_recording, &KeyRecording::refusalChanged, this, &ShortcutRecorderModel::changed);
}

void ShortcutRecorderModel::setShortcut(std::optional<ShortcutConfig> shortcut)
{
    if (m_fields.shortcut == shortcut)
        return;
    m_fields.shortcut = shortcut;
    emit changed();
}

void ShortcutRecorderModel::setValidationIssue(std::optional<ShortcutValidationIssue> issue)
{
    if (m_fields.validationIssue == issue)
        return;
    m_fields.validationIssue = std::move(issue);
    emit changed();
}

void ShortcutRecorderModel::setBoundKeyCaps(std::optional<QStringList> caps)
{
    if (m_fields.boundKeyCaps == caps)
        return;
    m_fields.boundKeyCaps = std::move(caps);
    emit changed();
}

void ShortcutRecorderModel::setEnabled(bool enabled)
{
    if (!m_fields.isEnabled || *m_fields.isEnabled == enabled)
        return;
    m_fields.isEnabled = enabled;
    if (!enabled)
        stopRecording();
    emit changed();
}

bool ShortcutRecorderModel::isResetDisabled() const
{
    return !isInteractionEnabled() || isRecording() || m_fields.shortcut == m_fields.defaultShortcut;
}

QString ShortcutRecorderModel::buttonToolTip() const
{
    return isInteractionEnabled() ? L10n::ShortcutRecorder::clickToRecord() : L10n::ShortcutRecorder::turnOnToEdit();
}

QString ShortcutRecorderModel::recordingText() const
{
    return m_recording.refusal().isEmpty() ? L10n::ShortcutRecorder::pressKeys() : m_recording.refusal();
}

void ShortcutRecorderModel::startRecording()
{
    if (isRecording() || !isInteractionEnabled())
        return;
    m_recording.start([this](const QKeyEvent& event) { handleKey(event); });
}

void ShortcutRecorderModel::stopRecording()
{
    m_recording.stop();
}

void ShortcutRecorderModel::resetToDefault()
{
    const auto target = m_fields.defaultShortcut;
    if (m_fields.onShortcutChanged && m_fields.onShortcutChanged(target))
        setShortcut(target);
}

void ShortcutRecorderModel::handleKey(const QKeyEvent& event)
{
    // The owner may remove the row while it answers.
    const OnShortcutChanged report = m_fields.onShortcutChanged;
    m_recording.handleKey(
        event,
        [report] {
            if (report)
                report(std::nullopt);
        },
        [report](const QKeyEvent& key) -> KeyRecording::Verdict {
            const auto shortcut = ShortcutConfig::readKeyEvent(key);
            if (shortcut) {
                if (report)
                    report(*shortcut);
                return {.taken = true};
            }
            switch (shortcut.error()) {
            case ShortcutConfig::KeyEventRefusal::keyWithoutPosition:
                return {.refusal = L10n::ShortcutRecorder::keyNotSupported()};
            case ShortcutConfig::KeyEventRefusal::noModifier:
                return {.refusal = L10n::ShortcutRecorder::modifierRequired()};
            case ShortcutConfig::KeyEventRefusal::notAKeyPress:
            case ShortcutConfig::KeyEventRefusal::modifierKey:
                break;
            }
            return {};
        });
}
