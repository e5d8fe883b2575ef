#pragma once

#include "Features/Annotate/Models/AnnotationStyles.h"
#include "Features/Annotate/Models/AnnotationToolType.h"
#include "Features/Annotate/Models/ArrowGeometry.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QUuid>

#include <array>
#include <type_traits>
#include <variant>

// The kinds of annotation, in the order of the session manifest's kind names.
enum class AnnotationKind {
    path, rectangle, filledRectangle, oval, arrow, line, text, highlight, highlightShape, blur, blurStroke, counter,
    watermark, embeddedImage, spotlight,
};

// What depends on the kind alone; one row per kind.
struct AnnotationKindInfo {
    AnnotationKind value;
    AnnotationToolType toolType;  // the tool that creates or edits the kind
    bool supportsPropertyEditing;
    bool supportsResize;  // text adds its own rule for tags
    bool supportsQuickLineStyle;  // arrows only when classic
    int renderGroup;  // drawn group by group: images, then blur regions, then the rest
};
extern const std::array<AnnotationKindInfo, 15> kAnnotationKinds;

// An annotation's kind with its kind-specific geometry, in image points. Equal when the kind and
// every payload field are equal.
class AnnotationType {
public:
    struct Path { QList<QPointF> points; bool operator==(const Path&) const = default; };
    struct Rectangle { bool operator==(const Rectangle&) const = default; };
    struct FilledRectangle { bool operator==(const FilledRectangle&) const = default; };
    struct Oval { bool operator==(const Oval&) const = default; };
    struct Arrow { ArrowGeometry geometry; bool operator==(const Arrow&) const = default; };
    struct Line { QPointF start, end; bool operator==(const Line&) const = default; };
    struct Text { QString text; bool operator==(const Text&) const = default; };
    struct Highlight { QList<QPointF> points; bool operator==(const Highlight&) const = default; };
    // The highlightShape case: a highlighter area of a fixed shape filling the bounds.
    struct HighlightArea { HighlightShape shape; bool operator==(const HighlightArea&) const = default; };
    struct Blur { BlurType blurType; bool operator==(const Blur&) const = default; };
    struct BlurStroke { BlurType blurType; QList<QPointF> points; bool operator==(const BlurStroke&) const = default; };
    struct Counter { int value; bool operator==(const Counter&) const = default; };
    struct Watermark { QString text; bool operator==(const Watermark&) const = default; };
    struct EmbeddedImage { QUuid assetID; bool operator==(const EmbeddedImage&) const = default; };
    struct Spotlight { bool operator==(const Spotlight&) const = default; };

    // Alternatives in AnnotationKind order.
    using Payload = std::variant<Path, Rectangle, FilledRectangle, Oval, Arrow, Line, Text, Highlight, HighlightArea, Blur,
                                 BlurStroke, Counter, Watermark, EmbeddedImage, Spotlight>;

    // From one case's payload (or a whole Payload).
    template <typename K>
        requires std::is_constructible_v<Payload, K&&> && (!std::is_same_v<std::remove_cvref_t<K>, AnnotationType>)
    AnnotationType(K&& payload) : m_payload(std::forward<K>(payload)) {}

    static AnnotationType path(QList<QPointF> points) { return Path{std::move(points)}; }
    static AnnotationType rectangle() { return Rectangle{}; }
    static AnnotationType filledRectangle() { return FilledRectangle{}; }
    static AnnotationType oval() { return Oval{}; }
    static AnnotationType arrow(ArrowGeometry geometry) { return Arrow{std::move(geometry)}; }
    static AnnotationType line(QPointF start, QPointF end) { return Line{start, end}; }
    static AnnotationType text(QString text) { return Text{std::move(text)}; }
    static AnnotationType highlight(QList<QPointF> points) { return Highlight{std::move(points)}; }
    static AnnotationType highlightShape(HighlightShape shape) { return HighlightArea{shape}; }
    static AnnotationType blur(BlurType type) { return Blur{type}; }
    static AnnotationType blurStroke(BlurType type, QList<QPointF> points) { return BlurStroke{type, std::move(points)}; }
    static AnnotationType counter(int value) { return Counter{value}; }
    static AnnotationType watermark(QString text) { return Watermark{std::move(text)}; }
    static AnnotationType embeddedImage(QUuid assetID) { return EmbeddedImage{assetID}; }
    static AnnotationType spotlight() { return Spotlight{}; }

    AnnotationKind kind() const { return AnnotationKind(m_payload.index()); }
    const Payload& payload() const { return m_payload; }
    // The payload when the kind is K, else null.
    template <typename K>
    const K* as() const { return std::get_if<K>(&m_payload); }

    AnnotationToolType toolType() const { return info().toolType; }
    bool isHighlight() const { return kind() == AnnotationKind::highlight; }
    bool supportsPropertyEditing() const { return info().supportsPropertyEditing; }
    bool supportsQuickPropertiesBar() const { return supportsPropertyEditing() && ::supportsQuickPropertiesBar(toolType()); }
    bool supportsQuickStrokeColor() const { return supportsQuickPropertiesBar() && ::supportsQuickStrokeColor(toolType()); }
    bool supportsQuickStrokeWidth() const { return supportsQuickPropertiesBar() && ::supportsQuickStrokeWidth(toolType()); }
    bool supportsQuickFillColor() const { return supportsQuickPropertiesBar() && ::supportsQuickFillColor(toolType()); }
    bool supportsQuickLineStyle() const;

    const AnnotationKindInfo& info() const { return kAnnotationKinds[m_payload.index()]; }

    friend bool operator==(const AnnotationType&, const AnnotationType&) = default;

private:
    Payload m_payload;
};
