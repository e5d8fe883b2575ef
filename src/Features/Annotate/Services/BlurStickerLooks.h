#pragma once

#include "Features/Annotate/Models/BlurType.h"

#include <QPainterPath>
#include <QRectF>

class QPainter;

// The five paper-tape stickers that hide a blur region (crystallized, pointillism, halftone, tape,
// washi): a torn paper outline with a soft shadow, filled with the look's paper colour and its
// pattern. Our own drawing of these looks. Painter user space y-up; any thread with its own painter.
class BlurStickerLooks {
public:
    BlurStickerLooks() = delete;

    static bool isSticker(BlurType);
    // The sticker of `type` over `region` with pattern step `value`; nothing for other types, a
    // region without area or one that is not finite. A step that is not above 0 draws bare paper.
    static void draw(QPainter&, BlurType type, const QRectF& region, qreal value);
    // The outline: straight bottom and top edges, torn left and right edges whose wobble follows
    // the absolute y and `seed`.
    static QPainterPath tornTapePath(const QRectF& region, qreal seed);
};
