#pragma once

#include "Features/Annotate/Models/AnnotationCanvasEffects.h"
#include "Features/Annotate/Models/AnnotationItem.h"
#include "Features/Annotate/Models/CombineSessionSnapshot.h"

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QUuid>

#include <map>
#include <optional>

// The restorable editing session of one image: what the editor hands to the session store and
// gets back when it reopens the image. Geometry in image points (origin bottom-left, y up).
struct AnnotationSessionData {
    QByteArray originalImageData;  // the original image file's bytes
    QList<AnnotationItem> annotations;  // document order
    AnnotationCanvasEffects canvasEffects;
    std::optional<QUuid> selectedCanvasPresetId;
    // The effects changed after that preset was applied.
    bool isSelectedCanvasPresetDirty = false;
    std::optional<QRectF> cropRect;
    bool isCutoutApplied = false;
    std::optional<QByteArray> cutoutImageData;  // PNG
    bool didCutoutAutoApplyCrop = false;
    std::optional<QRectF> cutoutAutoAppliedCropRect;
    // The bytes of every embedded image, by asset id, whether an annotation still shows it or not.
    std::map<QUuid, QByteArray> embeddedImageAssetsData;
    std::optional<CombineSessionSnapshot> combineSession;
    std::optional<QSizeF> sourceLogicalSize;
};
