#pragma once

#include "Features/History/HistoryCaptureCardBase.h"

// The card of one record in the history strip: the rounded preview with its badges, under it
// "Restore" while the card is selected and its file exists, and the relative capture time.
// Its height does not depend on the selection: the rows are centred in the card's height.
class HistoryCardView : public HistoryCaptureCardBase {
    Q_OBJECT
public:
    static constexpr double previewAspectRatio = 1.6;
    static constexpr double rowSpacing = 10;

    HistoryCardView(const CaptureHistoryRecord& record, HistoryCardContext& context, QWidget* parent = nullptr);

    QSizeF baseSize(double baseWidth) const override;
    bool showsRestoreButton() const;
    QRectF previewRect() const override;

protected:
    double previewCornerRadius() const override { return 18; }
    std::optional<QRectF> restoreButtonRect() const override;
    void paintCard(QPainter& painter, const QRectF& bounds) override;

private:
    struct Rows {
        QRectF preview, restore, time;
    };
    Rows rows() const;
};
