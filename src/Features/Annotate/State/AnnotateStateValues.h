#pragma once

#include "Features/Annotate/Models/AnnotationItem.h"
#include "Features/Annotate/Models/AnnotationToolType.h"
#include "Common/Annotate/AspectRatio.h"
#include "Features/Annotate/Models/PersistedAnnotationSession.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QUuid>

#include <map>
#include <optional>
#include <vector>

// Plain values held by the editor state. Images are held by shared reference: copying a value
// copies lists and maps, never pixels. Geometry in image points (origin bottom-left, y up).

// Parameters remembered for every tool; an absent member remembers nothing. Stored as one JSON
// object under AnnotateSettingKeys::parameterDefaults with the member names as keys (absent members left
// out, unknown keys ignored).
struct SharedAnnotationParameterDefaults {
    std::optional<double> strokeWidth = {};
    std::optional<double> cornerRadius = {};
    std::optional<double> fontSize = {};
    std::optional<double> watermarkOpacity = {};
    std::optional<double> watermarkRotationDegrees = {};
    std::optional<double> spotlightCornerRadius = {};
    // Raw values, kept as stored.
    std::optional<QString> arrowStyle = {};
    std::optional<QString> arrowType = {};
    std::optional<QString> arrowBendDirection = {};
    std::optional<QString> arrowStartHead = {};
    std::optional<QString> arrowEndHead = {};
    std::optional<QString> lineStyle = {};

    QJsonObject toJson() const;
    // None when the value is no object or a member has the wrong JSON type.
    static std::optional<SharedAnnotationParameterDefaults> fromJson(const QJsonValue& value);

    bool operator==(const SharedAnnotationParameterDefaults&) const = default;
};

// The part of the editor an annotation edit can touch, captured before the edit.
struct AnnotationSnapshot {
    QList<AnnotationItem> annotations = {};
    QHash<QUuid, QImage> embeddedImageAssets = {};
    QHash<QUuid, QByteArray> embeddedImageSourceData = {};
    QHash<QUuid, QByteArray> embeddedImageSnapshotCacheData = {};
    QSet<QUuid> autoSizingTextAnnotationIDs = {};
    std::map<QUuid, QRectF> freeCombineBoundsByAnnotationID = {};
    QSet<QUuid> selectedAnnotationIds = {};
};

// The part of the editor a quarter turn or a reorder of combined images can touch.
struct RotationSnapshot {
    std::optional<QImage> sourceImage = {};
    std::optional<QImage> cutoutImage = {};
    bool isCutoutApplied = false;
    QHash<QUuid, QImage> embeddedImageAssets = {};
    QHash<QUuid, QByteArray> embeddedImageSourceData = {};
    QHash<QUuid, QByteArray> embeddedImageSnapshotCacheData = {};
    QList<AnnotationItem> annotations = {};
    std::optional<QRectF> cropRect = {};
    std::optional<QRectF> originalCropRect = {};
    CropAspectRatio cropAspectRatio = CropAspectRatio::free;
    bool isCropPortraitOrientation = false;
    bool didCutoutAutoApplyCrop = false;
    std::optional<QRectF> cutoutAutoAppliedCropRect = {};
};

// An open edit of one text annotation whose undo step is tracked: recorded once, at the first
// text that differs from `originalText`.
struct TextEditingUndoTransaction {
    QUuid annotationId = {};
    AnnotationSnapshot snapshotBeforeEdit = {};
    QString originalText = {};
    bool didRecordUndo = false;
};

// What crop editing put aside, given back when it ends.
struct CropInteractionContext {
    AnnotationToolType selectedTool = AnnotationToolType::selection;  // never crop
    QSet<QUuid> selectedAnnotationIds = {};
    std::optional<QRectF> cropRect = {};
    bool didCutoutAutoApplyCrop = false;
    std::optional<QRectF> cutoutAutoAppliedCropRect = {};
};

// The annotations last copied in one editor, in memory only.
struct AnnotationClipboardPayload {
    std::vector<PersistedAnnotationItem> items = {};  // document order
    QHash<QUuid, QByteArray> embeddedImageData = {};  // encoded bytes by asset id
};
