#pragma once

#include "Shared/Extensions/RawValueTable.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The tools of the annotation editor, the in-place area annotation and the recording overlay. The
// raw value (the case name) is the key part of every per-tool settings key and tool shortcut key.
enum class AnnotationToolType {
    selection, crop, rectangle, filledRectangle, oval, arrow, line, text, highlighter, blur, spotlight, counter,
    watermark, pencil, mockup, tag,
};

// Which controls the quick properties bar offers for a tool, and whether a click alone creates
// an item (it does unless requiresDragToCreateAnnotation).
struct AnnotationToolCapabilities {
    bool quickPropertiesBar = false;
    bool quickStrokeColor = false;
    bool quickStrokeWidth = false;
    bool quickCornerRadius = false;
    bool quickLineStyle = false;
    bool requiresDragToCreateAnnotation = false;
};

struct AnnotationToolTypeInfo {
    AnnotationToolType value;
    QStringView raw;
    QStringView icon;
    QString (*displayName)();
    char16_t defaultShortcut;  // one lower-case character
    AnnotationToolCapabilities capabilities;
};

// One row per tool, in declaration order (allCases).
extern const std::array<AnnotationToolTypeInfo, 16> kAnnotationToolTypes;
// The tools of the in-place area annotation surface, in toolbar order.
extern const std::array<AnnotationToolType, 11> kInlineAnnotateTools;

QStringView toRaw(AnnotationToolType);
std::optional<AnnotationToolType> annotationToolTypeFromRaw(QStringView raw);  // exact, case-sensitive
QStringView icon(AnnotationToolType);
QString displayName(AnnotationToolType);
QChar defaultShortcut(AnnotationToolType);
const AnnotationToolCapabilities& capabilities(AnnotationToolType);

inline bool supportsQuickPropertiesBar(AnnotationToolType t) { return capabilities(t).quickPropertiesBar; }
inline bool supportsQuickStrokeColor(AnnotationToolType t) { return capabilities(t).quickStrokeColor; }
inline bool supportsQuickFillColor(AnnotationToolType) { return false; }
inline bool supportsQuickStrokeWidth(AnnotationToolType t) { return capabilities(t).quickStrokeWidth; }
inline bool supportsQuickCornerRadius(AnnotationToolType t) { return capabilities(t).quickCornerRadius; }
inline bool supportsQuickLineStyle(AnnotationToolType t) { return capabilities(t).quickLineStyle; }
inline bool requiresDragToCreateAnnotation(AnnotationToolType t) { return capabilities(t).requiresDragToCreateAnnotation; }
