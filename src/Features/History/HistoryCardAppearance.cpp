#include "Features/History/HistoryCardAppearance.h"

#include "Shared/Styles/WindowSurfacePalette.h"

#include <QFileInfo>
#include <QList>
#include <QPalette>

using namespace Qt::StringLiterals;

namespace {

using B = HistoryColor::Base;

HistoryColor byScheme(ColorScheme scheme, HistoryColor dark, HistoryColor light)
{
    return scheme == ColorScheme::dark ? dark : light;
}

HistoryCardColors compactColors(const HistoryCardLook& l)
{
    const bool dark = l.scheme == ColorScheme::dark;
    const bool solid = l.style == HistoryBackgroundStyle::solid;
    HistoryCardColors c;
    c.background = solid ? HistoryColor{B::white, dark ? 0.1 : 0.96} : HistoryColor{B::white, dark ? 0.08 : 0.88};
    if (l.isSelected) {
        c.border = {B::accent, 0.95};
        c.shadow = {B::black, dark ? 0.28 : 0.12};
    } else if (l.isHovering) {
        c.border = byScheme(l.scheme, {B::white, 0.22}, {B::black, 0.08});
        c.shadow = {B::black, dark ? 0.18 : 0.08};
    } else if (solid) {
        c.border = byScheme(l.scheme, {B::white, 0.1}, {B::black, 0.06});
        c.shadow = {B::black, dark ? 0.16 : 0.07};
    }
    c.previewBackground = c.background;
    c.previewBorder = c.border;
    c.badgeRing = {B::white, dark ? 0.12 : 0.6};
    c.timeLabel = byScheme(l.scheme, {B::white, 0.82}, {B::primary, 0.7});
    return c;
}

HistoryCardColors expandedColors(const HistoryCardLook& l)
{
    const bool dark = l.scheme == ColorScheme::dark;
    HistoryCardColors c;
    c.background = l.style == HistoryBackgroundStyle::solid ? HistoryColor{B::white, dark ? 0.08 : 0.92}
                                                            : HistoryColor{B::white, dark ? 0.07 : 0.7};
    if (l.isSelected)
        c.border = {B::accent, 0.9};
    else if (l.isHovering)
        c.border = byScheme(l.scheme, {B::white, 0.16}, {B::black, 0.08});
    else
        c.border = {B::white, dark ? 0.06 : 0.55};
    c.shadow = l.isSelected ? HistoryColor{B::black, dark ? 0.28 : 0.14} : HistoryColor{B::black, dark ? 0.18 : 0.08};
    c.previewBackground = {B::white, dark ? 0.06 : 0.9};
    c.previewBorder = byScheme(l.scheme, {B::white, 0.08}, {B::black, 0.05});
    c.badgeRing = {B::white, dark ? 0.1 : 0.55};
    c.timeLabel = {B::secondary, 1};
    return c;
}

}  // namespace

QColor HistoryColor::resolve(const QPalette& palette) const
{
    QColor color;
    switch (base) {
    case B::clear: return Qt::transparent;
    case B::white: color = Qt::white; break;
    case B::black: color = Qt::black; break;
    case B::accent: color = palette.color(QPalette::Highlight); break;
    case B::primary: color = palette.color(QPalette::WindowText); break;
    case B::secondary: color = palette.color(QPalette::PlaceholderText); break;
    case B::green: color = QColor(52, 199, 89); break;
    }
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

HistoryCardColors historyCardColors(const HistoryCardLook& look)
{
    return look.kind == HistoryCardKind::compact ? compactColors(look) : expandedColors(look);
}

HistoryCardMetrics historyCardMetrics(HistoryCardKind kind, bool isSelected, bool isHovering)
{
    const bool compact = kind == HistoryCardKind::compact;
    if (isSelected)
        return {compact ? 3.0 : 1.8, compact ? 18.0 : 14.0, 8, compact ? 1.02 : 1.01};
    return {compact ? 1.2 : 1.0, 3, 2, isHovering ? (compact ? 1.01 : 1.005) : 1.0};
}

HistoryPreviewStyle historyPreviewStyle(HistoryCardKind kind)
{
    if (kind == HistoryCardKind::compact)
        return {};
    return {.cornerRadius = 16,
            .placeholderSize = 30,
            .placeholderCentred = false,
            .missingFileOpacity = 0.44,
            .pillInset = 8,
            .pillPaddingX = 7,
            .pillPaddingY = 4,
            .pillOpacity = 0.7,
            .badgeInset = 8,
            .badgeSize = 24,
            .badgeSymbolSize = 10,
            .badgeSymbolOpacity = 0.82};
}

QString historyRecordIdText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QString historyThumbnailTaskID(const CaptureHistoryRecord& record, bool isOnScreen, int reloadToken)
{
    if (!isOnScreen)
        return u"hidden-"_s + historyRecordIdText(record.id);
    return record.thumbnailPath.value_or(historyRecordIdText(record.id)) + u'-' + QString::number(reloadToken);
}

bool historyFileChangeMatches(const QVariantMap& userInfo, const CaptureHistoryRecord& record)
{
    const QVariant ids = userInfo.value(u"recordIDs"_s);
    if (ids.metaType() == QMetaType::fromType<QList<QUuid>>() && ids.value<QList<QUuid>>().contains(record.id))
        return true;
    const QVariant path = userInfo.value(u"filePath"_s);
    return path.metaType() == QMetaType::fromType<QString>() && path.toString() == record.filePath;
}

std::optional<QString> historyDurationPillText(const CaptureHistoryRecord& record)
{
    if (record.captureType == CaptureHistoryType::dadevoviza)
        return std::nullopt;
    return record.formattedDuration();
}

QString historyCardDisplayTitle(const CaptureHistoryRecord& record)
{
    QString name = QFileInfo(record.filePath).fileName();
    // A leading dot names a hidden file, not an extension.
    if (const qsizetype dot = name.lastIndexOf(u'.'); dot > 0)
        name.truncate(dot);
    return name.isEmpty() ? record.fileName : name;
}

QColor historyMaterialColor(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QColor(52, 52, 56, 200) : QColor(246, 246, 248, 210);
}

QPalette historySchemePalette(ColorScheme scheme, QPalette base)
{
    const bool dark = scheme == ColorScheme::dark;
    const QColor label = dark ? QColor(255, 255, 255, 217) : QColor(0, 0, 0, 217);
    const QColor secondaryLabel = dark ? QColor(235, 235, 245, 153) : QColor(60, 60, 67, 153);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        base.setColor(group, QPalette::Window, WindowSurfacePalette::backgroundColor(scheme));
        base.setColor(group, QPalette::WindowText, label);
        base.setColor(group, QPalette::Text, label);
        base.setColor(group, QPalette::ButtonText, label);
        base.setColor(group, QPalette::PlaceholderText, secondaryLabel);
    }
    return base;
}

QFont historyFont(double points, QFont::Weight weight)
{
    QFont font;
    // Our points are device-independent pixels; Qt's point sizes assume 96 of those per inch.
    font.setPointSizeF(points * 72.0 / 96.0);
    font.setWeight(weight);
    return font;
}
