#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// The role of one audio track of the edited video; it picks the track's volume.
class VideoEditorAudioTrackRole {
public:
    enum class Kind { mixed, systemAudio, microphone, additional };

    // A single track that already holds every source.
    static constexpr VideoEditorAudioTrackRole mixed() { return {Kind::mixed, 0}; }
    static constexpr VideoEditorAudioTrackRole systemAudio() { return {Kind::systemAudio, 0}; }
    static constexpr VideoEditorAudioTrackRole microphone() { return {Kind::microphone, 0}; }
    // A further track at the 1-based position `number`.
    static constexpr VideoEditorAudioTrackRole additional(int number) { return {Kind::additional, number}; }

    constexpr Kind kind() const { return m_kind; }
    // The position of an additional track; 0 for the other kinds.
    constexpr int number() const { return m_number; }

    // "mixed", "systemAudio", "microphone" or "additional-<n>".
    QString id() const;
    QString localizedLabel() const;
    QString compactLabel() const;
    QStringView icon() const;

    // By track position: nothing for 0 or less, [mixed] for 1, otherwise systemAudio, microphone,
    // then additional(3) … additional(count).
    static std::vector<VideoEditorAudioTrackRole> rolesForAudioTrackCount(int count);

    friend constexpr bool operator==(VideoEditorAudioTrackRole, VideoEditorAudioTrackRole) = default;

private:
    constexpr VideoEditorAudioTrackRole(Kind kind, int number)
        : m_kind(kind)
        , m_number(number)
    {
    }

    Kind m_kind;
    int m_number;
};
