#pragma once

#include "Features/History/HistoryBackgroundStyle.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/QuickAccess/QuickAccessSwipe.h"
#include "Services/History/CaptureHistoryRecord.h"
#include "Shared/Styles/ColorScheme.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QVariantMap>

#include <optional>

class QPalette;

// A named system colour at a fixed opacity, resolved against a palette when drawn: the accent is
// the palette's highlight, the primary and secondary labels its window text and placeholder text.
struct HistoryColor {
    enum class Base { clear, white, black, accent, primary, secondary, green };
    Base base = Base::clear;
    double opacity = 0;

    QColor resolve(const QPalette& palette) const;
    bool operator==(const HistoryColor&) const = default;
};

// The two cards: the strip's and the browser grid's.
enum class HistoryCardKind { compact, expanded };

// What a card's colours and sizes depend on.
struct HistoryCardLook {
    HistoryCardKind kind = HistoryCardKind::compact;
    HistoryBackgroundStyle style = HistoryBackgroundStyle::hud;
    ColorScheme scheme = ColorScheme::light;
    bool isSelected = false;
    bool isHovering = false;
};

struct HistoryCardColors {
    HistoryColor background;  // the card (compact: its preview)
    HistoryColor border;
    HistoryColor shadow;
    HistoryColor previewBackground;
    HistoryColor previewBorder;
    HistoryColor badgeRing;
    HistoryColor timeLabel;
};
HistoryCardColors historyCardColors(const HistoryCardLook& look);

// Stroke, shadow and the scale the card is drawn at about its centre; in points.
struct HistoryCardMetrics {
    double borderWidth = 1;
    double shadowRadius = 3;
    double shadowOffsetY = 2;
    double scale = 1;
    bool operator==(const HistoryCardMetrics&) const = default;
};
HistoryCardMetrics historyCardMetrics(HistoryCardKind kind, bool isSelected, bool isHovering);

// The layers over a card's preview, in points at scale 1.
struct HistoryPreviewStyle {
    double cornerRadius = 18;
    double placeholderSize = 30;       // the kind symbol while no thumbnail is drawn
    bool placeholderCentred = true;    // else in the bottom-right corner, under the badge
    double missingFileOpacity = 0.4;   // of the black layer
    double pillInset = 10;             // from the top-left corner
    double pillPaddingX = 8, pillPaddingY = 4;
    double pillOpacity = 0.68;
    double badgeInset = 10;            // from the bottom-right corner
    double badgeSize = 30;             // the circle's diameter
    double badgeSymbolSize = 11;
    double badgeSymbolOpacity = 0.78;
};
HistoryPreviewStyle historyPreviewStyle(HistoryCardKind kind);

// What a card draws from its container and the manager; a card redraws when this changes.
struct HistoryCardInputs {
    CaptureHistoryRecord record;
    bool isSelected = false;
    std::optional<QuickAccessDragScrollAxis> reservedScrollAxis;
    HistoryBackgroundStyle backgroundStyle = HistoryBackgroundStyle::hud;
    std::optional<HistoryCloudUploadState> uploadState;
    bool operator==(const HistoryCardInputs&) const = default;
};

// The upper-case identifier without braces, as the thumbnail task and file names carry it.
QString historyRecordIdText(const QUuid& id);
// The thumbnail load a card wants: on screen "<thumbnailPath or id>-<token>", off screen
// "hidden-<id>".
QString historyThumbnailTaskID(const CaptureHistoryRecord& record, bool isOnScreen, int reloadToken);
// Whether a "captureHistoryFileDidChange" payload concerns the record: its "recordIDs" (a list of
// ids) holds the record's id, else its "filePath" text is the record's path.
bool historyFileChangeMatches(const QVariantMap& userInfo, const CaptureHistoryRecord& record);
// The length pill of a video or GIF with a duration; none for screenshots.
std::optional<QString> historyDurationPillText(const CaptureHistoryRecord& record);
// The grid card's title: the file's last path component without its extension, else the
// record's file name.
QString historyCardDisplayTitle(const CaptureHistoryRecord& record);

// The system UI font at a size in points of the panel at scale 1 (fractional sizes kept).
QFont historyFont(double points, QFont::Weight weight = QFont::Normal);

// The translucent fill standing in for the system's regular material.
QColor historyMaterialColor(ColorScheme scheme);

// `base` with the window and label colours of the scheme, for the cards the panel draws in it:
// they resolve their colours, and read their scheme, from their palette.
QPalette historySchemePalette(ColorScheme scheme, QPalette base);
