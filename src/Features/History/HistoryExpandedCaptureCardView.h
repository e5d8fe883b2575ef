#pragma once

#include "Features/History/HistoryCaptureCardBase.h"

// The card of one record in the history browser's grid: the preview with its badges, the
// capture's title and how long ago it was taken, on a rounded card.
class HistoryExpandedCaptureCardView : public HistoryCaptureCardBase {
    Q_OBJECT
public:
    static constexpr double previewAspectRatio = 1.6;
    static constexpr double inset = 10, cornerRadius = 20;

    HistoryExpandedCaptureCardView(const CaptureHistoryRecord& record, HistoryCardContext& context, QWidget* parent = nullptr);

    QSizeF baseSize(double baseWidth) const override;

protected:
    QRectF previewRect() const override;
    double previewCornerRadius() const override { return 16; }
    void paintCard(QPainter& painter, const QRectF& bounds) override;
};
