#pragma once

#include "Features/History/HistoryBackgroundStyle.h"
#include "Services/Cloud/CloudUploadRecord.h"
#include "Shared/Styles/ColorScheme.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>

class CloudUploadPreviewLoader;
class HistoryAnimatedValue;
class HistoryCardEffect;
class QDateTime;
class QPainter;

// What every card of one uploads grid shares.
struct CloudUploadCardContext {
    CloudUploadPreviewLoader* previews = nullptr;
    std::function<QDateTime()> now;
    // Opens a link with the desktop's handler; only http(s) links reach it.
    std::function<void(const QUrl&)> openLink;
    std::function<void(const CloudUploadRecord&)> deleteRecord;
    std::function<void(const QString&)> copyText;
    ColorScheme scheme = ColorScheme::light;
    HistoryBackgroundStyle style = HistoryBackgroundStyle::hud;
    bool isDeleting = false;
};

// The uploads window's orange (expired marks, warnings).
QColor cloudUploadsOrange();

// A symbol tinted in one colour, made once per name, size, colour and pixel ratio (GUI thread).
QPixmap cloudUploadsSymbol(const QString& name, int size, const QColor& colour, qreal ratio);

// Paints an upload's picture area into `rect`: the preview (or a small progress mark while it
// loads, or the file kind's symbol and extension), the "Expired" capsule of an expired upload at
// the top-leading corner and the kind's badge at the bottom-trailing one.
void paintCloudUploadPreview(QPainter& painter, const QRectF& rect, const CloudUploadRecord& record, bool expired,
                             CloudUploadPreviewLoader* previews, ColorScheme scheme, double iconSize, double cornerRadius,
                             qreal pixelRatio);

// How a card is drawn at a hover fraction, 0 resting to 1 hovered: its border, its shadow (radius
// and downward offset in points) and the scale about its centre move together.
struct CloudUploadCardHoverLook {
    QColor border;
    QColor shadow;
    double shadowRadius = 8;
    double shadowOffsetY = 5;
    double scale = 1;
};
CloudUploadCardHoverLook cloudUploadCardHoverLook(double hover, ColorScheme scheme);
// What a card's shadow and scale reach, at most, around the card's rectangle.
QRect cloudUploadCardShadowBounds(const QRect& card);

// One circular symbol button of a card.
class CloudUploadCardActionButton final : public QAbstractButton {
    Q_OBJECT
public:
    CloudUploadCardActionButton(QString symbol, QColor colour, QWidget* parent = nullptr);
    void setLook(QString symbol, QColor colour);
    QString symbol() const { return m_symbol; }
    void setColorScheme(ColorScheme scheme);
    // How much of the button shows while the card's overlay fades in or out.
    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }
    QSize sizeHint() const override { return {30, 30}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    QColor m_colour;
    ColorScheme m_scheme = ColorScheme::light;
    double m_opacity = 1;
};

// The card of one upload: its preview, name, age and size, and while the pointer is over it the
// copy, open and delete buttons (not responding while a delete runs). A double click opens the
// link. GUI thread.
class CloudUploadCardView final : public QWidget {
    Q_OBJECT
public:
    static constexpr double inset = 10, previewAspect = 1.6;

    CloudUploadCardView(CloudUploadRecord record, const CloudUploadCardContext& context, QWidget* parent = nullptr);

    // The card's height for its width.
    static double heightForWidth(double width);

    const CloudUploadRecord& record() const { return m_record; }
    void setRecord(const CloudUploadRecord& record);
    // The shared context changed (scheme, style, delete in progress).
    void refresh();
    bool isHovering() const { return m_hovering; }
    // The hover fraction the card is drawn at, following the pointer over 0.16 s.
    HistoryAnimatedValue& hoverMotion() { return *m_hover; }
    // The shadow and scale the card is drawn with while it is lifted (hovered, or moving to or
    // from it); at rest the grid paints the card's shadow and the card draws itself unscaled.
    const HistoryCardEffect& effect() const { return *m_effect; }
    bool isLifted() const;
    bool isCopied() const { return m_copied; }
    QRectF previewRect() const;
    CloudUploadCardActionButton* copyButton() const { return m_copy; }
    CloudUploadCardActionButton* openButton() const { return m_open; }
    CloudUploadCardActionButton* deleteButton() const { return m_delete; }
    void copyLink();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setHovering(bool hovering);
    void updateOverlay();
    void updateEffect();
    void layoutButtons();
    void openLink();

    CloudUploadRecord m_record;
    const CloudUploadCardContext& m_context;
    CloudUploadCardActionButton* m_copy;
    CloudUploadCardActionButton* m_open;
    CloudUploadCardActionButton* m_delete;
    HistoryAnimatedValue* m_hover;
    HistoryCardEffect* m_effect;
    bool m_hovering = false;
    bool m_copied = false;
};

// The scrolling grid of upload cards: four equal columns, only the cards in view exist, keyed by
// record id; no scroll bars show. GUI thread.
class CloudUploadGridView final : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr double bottomInset = 14;

    CloudUploadGridView(const CloudUploadCardContext& context, QWidget* parent = nullptr);

    void setRecords(QList<CloudUploadRecord> records);
    const QList<CloudUploadRecord>& records() const { return m_records; }
    // The context changed: every card is drawn again.
    void refreshCards();
    CloudUploadCardView* card(const QUuid& id) const;
    QList<CloudUploadCardView*> cards() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateScrollRange();
    void relayout();

    const CloudUploadCardContext& m_context;
    QList<CloudUploadRecord> m_records;
    QHash<QUuid, QPointer<CloudUploadCardView>> m_cards;
};
