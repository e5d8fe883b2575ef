#include "Features/Preferences/Models/CaptureOverlayShortcutRecorderModel.h"

#include "Shared/Localization/Texts/ShortcutRecorder.h"

#include <QKeyEvent>
#include <QPointer>

CaptureOverlayShortcutRecorderModel::CaptureOverlayShortcutRecorderModel(Fields fields, GlobalShortcutSuppression& suppression,
                                                                         KeyRecording::ListenerFactory listen, QObject* parent)
    : QObject(parent), m_fields(std::move(fields)), m_recording(suppression, std::move(listen))
{
    connect(&m_recording, &KeyRecording::recordingChanged, this, &CaptureOverlayShortcutRecorderModel::changed);
}

void CaptureOverlayShortcutRecorderModel::setShortcut(std::optional<AreaSelectionOverlayShortcut> shortcut)
{
    if (m_fields.shortcut == shortcut)
        return;
    m_fields.shortcut = shortcut;
    emit changed();
}

void CaptureOverlayShortcutRecorderModel::setValidationIssue(std::optional<ShortcutValidationIssue> issue)
{
    if (m_fields.validationIssue == issue)
        return;
    m_fields.validationIssue = std::move(issue);
    emit changed();
}

void CaptureOverlayShortcutRecorderModel::setEnabled(bool enabled)
{
    if (m_fields.isEnabled == enabled)
        return;
    m_fields.isEnabled = enabled;
    if (!enabled)
        stopRecording();
    emit changed();
}

bool CaptureOverlayShortcutRecorderModel::isResetDisabled() const
{
    return !m_fields.isEnabled || isRecording() || m_fields.shortcut == m_fields.defaultShortcut;
}

QString CaptureOverlayShortcutRecorderModel::buttonToolTip() const
{
    return m_fields.isEnabled ? L10n::ShortcutRecorder::clickToRecord() : L10n::ShortcutRecorder::turnOnToEdit();
}

QStringList CaptureOverlayShortcutRecorderModel::keyCapParts() const
{
    return m_fields.shortcut ? m_fields.shortcut->displayParts() : QStringList();
}

void CaptureOverlayShortcutRecorderModel::startRecording()
{
    if (isRecording() || !m_fields.isEnabled)
        return;
    m_recording.start([this](const QKeyEvent& event) { handleKey(event); });
}

void CaptureOverlayShortcutRecorderModel::stopRecording()
{
    m_recording.stop();
}

void CaptureOverlayShortcutRecorderModel::resetToDefault()
{
    const auto target = m_fields.defaultShortcut;
    if (m_fields.onShortcutChanged && m_fields.onShortcutChanged(target))
        setShortcut(target);
}

void CaptureOverlayShortcutRecorderModel::handleKey(const QKeyEvent& event)
{
    // The owner may remove the row while it answers.
    const OnShortcutChanged report = m_fields.onShortcutChanged;
    QPointer<CaptureOverlayShortcutRecorderModel> self{this};
    m_recording.handleKey(
        event,
        [report] {
            if (report)
                report(std::nullopt);
        },
        [report, self](const QKeyEvent& key) -> KeyRecording::Verdict {
            // Refused: keep listening, so the user can try another key while the issue shows.
            const auto shortcut = AreaSelectionOverlayShortcut::fromKeyEvent(key);
            if (!shortcut || !report || !report(shortcut) || !self)
                return {};
            self->setShortcut(shortcut);
            return {.taken = true};
        });
}
