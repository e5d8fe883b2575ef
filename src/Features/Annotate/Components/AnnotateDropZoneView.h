#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

class QVariantAnimation;

// The invitation an editor without an image shows in place of its canvas: a picture symbol, a
// title, a subtitle, the welcome file kinds as chips and a dashed frame 40 points inside its
// edges, lit in the accent colour while an acceptable drag hovers. Purely visual: the canvas host
// takes the drop and tells it whether a drag hovers; its colours ease over `transitionDuration`.
// GUI thread only.
class AnnotateDropZoneView : public QWidget {
    Q_OBJECT

public:
    static constexpr double frameInset = 40;
    static constexpr double frameCornerRadius = 12;
    static constexpr double frameLineWidth = 2;
    static constexpr int symbolSize = 64;
    static constexpr double spacing = 20;
    static constexpr double chipSpacing = 8;
    static constexpr int transitionDuration = 200;  // ms
    static inline const QString symbolName = QStringLiteral("photo.on.rectangle.angled");

    explicit AnnotateDropZoneView(QWidget* parent = nullptr);

    bool isDragOver() const { return m_dragOver; }
    // Starts the colour transition towards the new look.
    void setDragOver(bool dragOver);
    // Jumps to the end of a running transition.
    void finishTransition();

    static QString title();
    static QString subtitle();
    static const QStringList& chips();

    // The dashed frame's rectangle (the outer edge of its 2-point border), widget coordinates.
    QRectF frameRect() const;
    // The colours painted now: accent while hovering, else secondary (the frame at half opacity).
    QColor symbolColor() const;
    QColor frameColor() const;
    // The stack of symbol, title, subtitle and chips, centred in the zone.
    QRectF contentRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont titleFont() const;
    QFont subtitleFont() const;
    QFont chipFont() const;
    QSizeF chipSize(const QString& text) const;
    double chipsWidth() const;
    // 0: resting look, 1: hovering look.
    double m_progress = 0;
    bool m_dragOver = false;
    QVariantAnimation* m_transition = nullptr;
};
