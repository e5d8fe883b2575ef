#pragma once

#include "Features/Annotate/Models/AnnotateRenderSnapshot.h"

#include <QString>

#include <optional>

// What the exporter reads of an editor state. GUI thread.
class AnnotateExportDocument {
public:
    virtual ~AnnotateExportDocument() = default;

    virtual bool hasImage() const = 0;
    // The local path of the edited file; none for an image without one.
    virtual std::optional<QString> sourcePath() const = 0;
    virtual qsizetype annotationCount() const = 0;
    virtual bool isCombineMode() const = 0;
    // A background cutout replaces the source (transparent background).
    virtual bool isCutoutApplied() const = 0;
    // A copy of everything the final image needs; none without an image.
    virtual std::optional<AnnotateRenderSnapshot> makeRenderSnapshot() const = 0;
};
