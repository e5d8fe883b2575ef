#pragma once

#include "Features/History/HistoryBackgroundStyle.h"
#include "Features/QuickAccess/QuickAccessSwipe.h"
#include "Services/History/CaptureHistoryRecord.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class DiagnosticLogger;
class HistoryFloatingManager;
class HistoryRecordActions;
class HistoryThumbnailGenerator;
class NotificationCenter;
class QWidget;
class SandboxFileAccessing;

// What the history cards of one container (the strip or the grid) share: the services they read
// and call, and the container's current background style and reserved scroll axis, which every
// card of it follows. GUI thread.
class HistoryCardContext : public QObject {
    Q_OBJECT
public:
    struct Services {
        HistoryFloatingManager& manager;  // upload states
        HistoryThumbnailGenerator& thumbnails;
        HistoryRecordActions& actions;  // opening on a double click or "Restore"
        SandboxFileAccessing& fileAccess;
        NotificationCenter& notifications;  // "captureHistoryFileDidChange"
        DiagnosticLogger& logger;
        // The record's context menu at a global position (a right click, or a Super-click); none
        // shows no menu.
        std::function<void(const CaptureHistoryRecord& record, QPoint globalPosition, QWidget* card)> showContextMenu = {};
        // The desktop's reduce-motion choice; none means motion is fine.
        std::function<bool()> reduceMotion = {};
    };

    explicit HistoryCardContext(Services services, HistoryBackgroundStyle style = HistoryBackgroundStyle::hud,
                                QObject* parent = nullptr);

    const Services& services() const { return m_services; }
    bool reduceMotion() const { return m_services.reduceMotion && m_services.reduceMotion(); }

    HistoryBackgroundStyle backgroundStyle() const { return m_backgroundStyle; }
    void setBackgroundStyle(HistoryBackgroundStyle style);
    // The axis the container scrolls along, which a card leaves to it; none while it cannot scroll.
    std::optional<QuickAccessDragScrollAxis> reservedScrollAxis() const { return m_reservedScrollAxis; }
    void setReservedScrollAxis(std::optional<QuickAccessDragScrollAxis> axis);

signals:
    // Emitted only on a change.
    void backgroundStyleChanged();
    void reservedScrollAxisChanged();

private:
    Services m_services;
    HistoryBackgroundStyle m_backgroundStyle;
    std::optional<QuickAccessDragScrollAxis> m_reservedScrollAxis;
};
