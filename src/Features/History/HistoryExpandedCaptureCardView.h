#pragma once

#include "Features/History/HistoryCaptureCardBase.h"

#include <QFont>
#include <QStaticText>

// The card of one record in the history browser's grid: the preview with its badges, the
// capture's title and how long ago it was taken, on a rounded card.
class HistoryExpandedCaptureCardView : public HistoryCaptureCardBase {
    Q_OBJECT
public:
    static constexpr double previewAspectRatio = 1.6;
    static constexpr double inset = 10, cornerRadius = 20;

    HistoryExpandedCaptureCardView(const CaptureHistoryRecord& record, HistoryCardContext& context, QWidget* parent = nullptr);

    QSizeF baseSize(double baseWidth) const override;
    void prepareForPaint() override;
    QRectF previewRect() const override;

protected:
    double previewCornerRadius() const override { return 16; }
    void paintCard(QPainter& painter, const QRectF& bounds) override;

private:
    // A line of text elided to a width, laid out once while its text, font and width stay.
    struct Line {
        QString text;
        QFont font;
        double width = -1;
        QStaticText laidOut;
        double preparedRatio = 0; // the pixel ratio its glyphs were placed for, 0 for none
    };
    struct TextLines {
        QString title;
        QRectF titleRect;
        QString time;
        QRectF timeRect;
    };
    // The title and time texts and their rectangles, in points at scale 1.
    TextLines textLines() const;
    static void layOutLine(Line& line, const QString& text, const QFont& font, double width, Qt::TextElideMode elide);
    static void drawLine(
        QPainter& painter, Line& line, const QString& text, const QFont& font, const QRectF& rect, Qt::TextElideMode elide);

    Line m_title, m_time;
};
