#pragma once

#include "Features/Annotate/Models/AnnotationProperties.h"
#include "Features/Annotate/Models/AnnotationType.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QUuid>

#include <optional>

// One annotation drawn over the source image: its kind and geometry, its frame and its style, in
// image points (origin at the image's bottom-left, y up). Two items are the same item when their
// ids are equal, whatever their geometry. The geometry below is pure; each kind's rules live in
// one place (AnnotationItem.cpp).
class AnnotationItem {
public:
    AnnotationItem(QUuid id, AnnotationType type, QRectF bounds, AnnotationProperties properties);

    QUuid id() const { return m_id; }

    AnnotationType type;
    // The item's frame; for kinds that carry points only a hint (see resizeBounds).
    QRectF bounds;
    AnnotationProperties properties;

    // The rectangle resize handles act on.
    QRectF resizeBounds() const;
    // The selection frame, also used by marquee selection.
    QRectF selectionBounds() const;
    // The decoration drawn around highlighter strokes and tags.
    QRectF selectionDecorationBounds() const;
    bool supportsResize() const;
    // The dot of a tag; none for every other item.
    std::optional<QPointF> tagAnchor() const;
    bool tagDotContains(const QPointF& point, double tolerance) const;
    // Hit test; the canvas passes 6 screen points in image points as the base tolerance.
    bool containsPoint(const QPointF& point, double baseTolerance) const;
    // A copy fitted to a new rectangle: the kind's geometry remapped from resizeBounds to it.
    AnnotationItem applyingResizeBounds(const QRectF& rect) const;
    AnnotationItem translatedBy(double dx, double dy) const;

    friend bool operator==(const AnnotationItem& a, const AnnotationItem& b) { return a.m_id == b.m_id; }

private:
    QUuid m_id;
};

// The drawing order: embedded images, then blur regions, then every other item, each group in its
// stored order. The stored order stays the document's z-order for selection and persistence.
QList<AnnotationItem> renderOrdered(const QList<AnnotationItem>& items);
