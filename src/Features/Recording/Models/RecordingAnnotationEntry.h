#pragma once

#include "Features/Annotate/Models/AnnotationItem.h"
#include "Features/Annotate/Models/AnnotationToolType.h"

#include <QDateTime>
#include <QUuid>

// One drawing of a recording's live annotation: the editor's item, when and with which tool it
// was drawn, and how visible it is now.
//
// Two entries compare equal when their id and opacity are equal, whatever their items: never use
// that equality to decide whether a drawing changed.
class RecordingAnnotationEntry {
public:
    // The id is the item's.
    RecordingAnnotationEntry(AnnotationItem item, QDateTime createdAt, AnnotationToolType createdByTool, double opacity = 1.0)
        : item(std::move(item)), opacity(opacity), m_id(this->item.id()), m_createdAt(std::move(createdAt)),
          m_createdByTool(createdByTool)
    {
    }

    QUuid id() const { return m_id; }
    QDateTime createdAt() const { return m_createdAt; }
    // Selects the auto-clear mode that applies to the entry.
    AnnotationToolType createdByTool() const { return m_createdByTool; }

    // The drawn object, in the canvas's space (points, origin at its bottom-left, y up).
    AnnotationItem item;
    // 1 fully visible; lowered towards 0 while a time-based mode fades the entry out.
    double opacity = 1.0;

    friend bool operator==(const RecordingAnnotationEntry& a, const RecordingAnnotationEntry& b)
    {
        return a.m_id == b.m_id && a.opacity == b.opacity;
    }

private:
    QUuid m_id;
    QDateTime m_createdAt;
    AnnotationToolType m_createdByTool;
};
