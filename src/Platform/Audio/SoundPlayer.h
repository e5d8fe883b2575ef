#pragma once

#include <QString>

#include <memory>

// Plays the event sounds of the desktop's sound theme by their freedesktop name
// ("screen-capture", "complete"). GUI thread.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Loads the sound of `eventID` ahead of its first play where the backend can; false only when
    // the theme has none.
    virtual bool preload(const QString& eventID) = 0;
    // Starts the sound and returns at once; a sound still playing is not interrupted. False when
    // it did not start (no such sound, no sound server).
    virtual bool play(const QString& eventID) = 0;
    // The same at `volume` (0 to 1, 1 the sound as recorded); a backend without levels plays it
    // as recorded.
    virtual bool playAtVolume(const QString& eventID, double volume)
    {
        (void)volume;
        return play(eventID);
    }

    // The player of this desktop (libcanberra with the freedesktop sound theme), from the
    // platform loader (PlatformServices).
    static std::shared_ptr<SoundPlayer> create();
};
