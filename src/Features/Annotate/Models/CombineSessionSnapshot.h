#pragma once

#include "Shared/Extensions/RawValueTable.h"

#include <QRectF>
#include <QStringView>
#include <QUuid>

#include <array>
#include <map>
#include <optional>

// How combined images are laid out; the case name is the raw value.
enum class CombineImagesMode { autoStitch, freeCanvas };
struct CombineImagesModeInfo {
    CombineImagesMode value;
    QStringView raw;
};
inline constexpr std::array kCombineImagesModes{
    CombineImagesModeInfo{CombineImagesMode::autoStitch, u"autoStitch"},
    CombineImagesModeInfo{CombineImagesMode::freeCanvas, u"freeCanvas"},
};
inline QStringView toRaw(CombineImagesMode m) { return RawValueTable::row(kCombineImagesModes, m).raw; }
inline std::optional<CombineImagesMode> combineImagesModeFromRaw(QStringView raw) { return RawValueTable::fromRaw(kCombineImagesModes, raw); }

// The stitch direction of autoStitch; the case name is the raw value.
enum class CombineImagesDirection { smart, horizontal, vertical };
struct CombineImagesDirectionInfo {
    CombineImagesDirection value;
    QStringView raw;
};
inline constexpr std::array kCombineImagesDirections{
    CombineImagesDirectionInfo{CombineImagesDirection::smart, u"smart"},
    CombineImagesDirectionInfo{CombineImagesDirection::horizontal, u"horizontal"},
    CombineImagesDirectionInfo{CombineImagesDirection::vertical, u"vertical"},
};
inline QStringView toRaw(CombineImagesDirection d) { return RawValueTable::row(kCombineImagesDirections, d).raw; }
inline std::optional<CombineImagesDirection> combineImagesDirectionFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kCombineImagesDirections, raw);
}

// The combine-images layout of an editing session. Rectangles in image points.
struct CombineSessionSnapshot {
    CombineImagesMode mode = CombineImagesMode::autoStitch;
    CombineImagesDirection direction = CombineImagesDirection::smart;
    double gap = 0;
    // Each placed image's rectangle on the free canvas, by its annotation's id.
    std::map<QUuid, QRectF> freeBoundsByAnnotationID;

    friend bool operator==(const CombineSessionSnapshot&, const CombineSessionSnapshot&) = default;
};
