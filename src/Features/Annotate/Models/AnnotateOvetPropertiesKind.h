#pragma once

#include "Features/Annotate/Models/AnnotationToolType.h"

#include <optional>

class AnnotationItem;

// Which properties bar the simplified tool surface shows.
enum class AnnotateOvetPropertiesKind { shape, text, tag, mosaic, highlight, watermark };

// The bar of a tool; none for selection, crop, spotlight, counter and mockup.
std::optional<AnnotateOvetPropertiesKind> annotateOvetPropertiesKind(AnnotationToolType tool);
// The bar of an annotation: tag for a tag with its dot, else the bar of the kind's tool (none for
// counters, spotlights and embedded images).
std::optional<AnnotateOvetPropertiesKind> annotateOvetPropertiesKind(const AnnotationItem& annotation);
