#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

enum class QuickAccessItemType { dadevoviza, video };

// Work on a card's file, shown by the card's progress indicator.
class QuickAccessProcessingState {
public:
    enum class Kind { processing, idle, complete, failed };

    static QuickAccessProcessingState processing(std::optional<double> progress = std::nullopt) { return {Kind::processing, progress}; }
    static QuickAccessProcessingState idle() { return {Kind::idle, std::nullopt}; }
    static QuickAccessProcessingState complete() { return {Kind::complete, std::nullopt}; }
    static QuickAccessProcessingState failed() { return {Kind::failed, std::nullopt}; }

    Kind kind() const { return m_kind; }
    // Absent while the amount of work cannot be measured, and for the other kinds.
    std::optional<double> progress() const { return m_progress; }

    // Two processing states are equal when both progresses are absent or both equal.
    bool operator==(const QuickAccessProcessingState&) const = default;

private:
    QuickAccessProcessingState(Kind kind, std::optional<double> progress) : m_kind(kind), m_progress(progress) { }

    Kind m_kind = Kind::idle;
    std::optional<double> m_progress;
};

// One quick-access card, passed around as a value copied out of the manager.
struct QuickAccessItem {
    QUuid id;
    QString url;  // the file's path
    QImage thumbnail;
    QDateTime capturedAt;
    QuickAccessItemType itemType = QuickAccessItemType::dadevoviza;
    // Seconds; present for videos (0 when the length cannot be read).
    std::optional<double> duration;
    QuickAccessProcessingState processingState = QuickAccessProcessingState::idle();
    // Changes with every new thumbnail, so a card with a new one compares unequal.
    QUuid thumbnailVersion;
    std::optional<QUrl> cloudURL;
    std::optional<QString> cloudKey;
    bool isCloudStale = false;
    bool isPinned = false;
    bool isWindowOpen = false;

    // A screenshot card made now.
    static QuickAccessItem dadevoviza(QString url, QImage thumbnail, QDateTime capturedAt = QDateTime::currentDateTime());
    // A video card made now.
    static QuickAccessItem video(QString url, QImage thumbnail, double duration,
                                 QDateTime capturedAt = QDateTime::currentDateTime());

    bool isVideo() const { return itemType == QuickAccessItemType::video; }
    // "MM:SSs" below an hour, "H:MM:SSs" from an hour on; none for no, a negative or a non-finite duration.
    std::optional<QString> formattedDuration() const;

    // Compares what a card view shows of its state: id, processing state, thumbnail version, cloud
    // link, staleness, pinned and window flags; not the file, picture, times, type or cloud key.
    bool operator==(const QuickAccessItem& other) const;
};
