#include "Features/Annotate/Models/AnnotateOvetPropertiesKind.h"

#include "Features/Annotate/Models/AnnotationItem.h"

#include <array>
#include <utility>

namespace {

using Kind = AnnotateOvetPropertiesKind;
using Tool = AnnotationToolType;

// The tools that have a bar; every other tool has none.
constexpr std::array<std::pair<Tool, Kind>, 11> kToolKinds{{
    {Tool::rectangle, Kind::shape}, {Tool::filledRectangle, Kind::shape}, {Tool::oval, Kind::shape},
    {Tool::arrow, Kind::shape},     {Tool::line, Kind::shape},            {Tool::pencil, Kind::shape},
    {Tool::text, Kind::text},       {Tool::tag, Kind::tag},               {Tool::blur, Kind::mosaic},
    {Tool::highlighter, Kind::highlight}, {Tool::watermark, Kind::watermark},
}};

}  // namespace

std::optional<AnnotateOvetPropertiesKind> annotateOvetPropertiesKind(AnnotationToolType tool)
{
    for (const auto& [candidate, kind] : kToolKinds)
        if (candidate == tool)
            return kind;
    return std::nullopt;
}

std::optional<AnnotateOvetPropertiesKind> annotateOvetPropertiesKind(const AnnotationItem& annotation)
{
    if (annotation.tagAnchor())
        return Kind::tag;
    // Embedded images belong to the selection tool, which has no bar.
    return annotateOvetPropertiesKind(annotation.type.toolType());
}
