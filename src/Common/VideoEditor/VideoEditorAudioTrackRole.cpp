#include "Common/VideoEditor/VideoEditorAudioTrackRole.h"

#include "Shared/Localization/Texts/VideoEditor.h"

QString VideoEditorAudioTrackRole::id() const
{
    switch (m_kind) {
    case Kind::mixed:
        return QStringLiteral("mixed");
    case Kind::systemAudio:
        return QStringLiteral("systemAudio");
    case Kind::microphone:
        return QStringLiteral("microphone");
    case Kind::additional:
        return QStringLiteral("additional-%1").arg(m_number);
    }
    return {};
}

QString VideoEditorAudioTrackRole::localizedLabel() const
{
    switch (m_kind) {
    case Kind::mixed:
        return L10n::VideoEditor::audioVolume();
    case Kind::systemAudio:
        return L10n::VideoEditor::systemAudio();
    case Kind::microphone:
        return L10n::VideoEditor::microphoneAudio();
    case Kind::additional:
        return L10n::VideoEditor::additionalAudioTrack(m_number);
    }
    return {};
}

QString VideoEditorAudioTrackRole::compactLabel() const
{
    switch (m_kind) {
    case Kind::mixed:
        return L10n::VideoEditor::audioVolume();
    case Kind::systemAudio:
        return L10n::VideoEditor::systemAudioShort();
    case Kind::microphone:
        return L10n::VideoEditor::microphoneAudioShort();
    case Kind::additional:
        return L10n::VideoEditor::additionalAudioTrackShort(m_number);
    }
    return {};
}

QStringView VideoEditorAudioTrackRole::icon() const
{
    switch (m_kind) {
    case Kind::mixed:
        return u"speaker.wave.2";
    case Kind::systemAudio:
        return u"desktopcomputer";
    case Kind::microphone:
        return u"mic";
    case Kind::additional:
        return u"waveform";
    }
    return {};
}

std::vector<VideoEditorAudioTrackRole> VideoEditorAudioTrackRole::rolesForAudioTrackCount(int count)
{
    if (count <= 0)
        return {};
    if (count == 1)
        return {mixed()};
    std::vector<VideoEditorAudioTrackRole> roles {systemAudio(), microphone()};
    roles.reserve(std::size_t(count));
    for (int position = 3; position <= count; ++position)
        roles.push_back(additional(position));
    return roles;
}
