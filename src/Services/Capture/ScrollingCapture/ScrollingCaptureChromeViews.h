#pragma once

#include "Shared/Styles/ColorScheme.h"

#include <QAbstractButton>
#include <QColor>
#include <QPointer>
#include <QRegion>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class ScrollingCaptureSessionModel;

// The views inside the scrolling-capture chrome panels (ScrollingCaptureChromePanel). They hold
// no session logic: they paint the session model's state and call the callbacks they were given;
// only the help button writes to the model. Sizes in points (device-independent pixels); colours
// from OvetDadevovizaTheme. GUI thread only; callbacks run there, from the view's clicks.

// The rounded highlight of every chrome button, shown while the button is enabled and either
// hovered or pressed; nothing else changes on hover or press, and nothing is animated.
struct ScrollingCaptureHoverButtonStyle {
    double cornerRadius = 8;

    static bool showsHighlight(bool isEnabled, bool isHovering, bool isPressed) { return isEnabled && (isHovering || isPressed); }
    void paintHighlight(QPainter& painter, const QRectF& rect, ColorScheme scheme, bool isEnabled, bool isHovering,
                        bool isPressed) const;
};

// One chrome button: its whole rectangle clickable, the hover highlight behind a label that
// `paintLabel` draws. Never takes the focus. Clicks on a disabled button do nothing.
class ScrollingCaptureHoverButtonBody : public QAbstractButton {
    Q_OBJECT
public:
    using LabelPainter = std::function<void(QPainter& painter, const QRectF& rect)>;

    ScrollingCaptureHoverButtonBody(ScrollingCaptureHoverButtonStyle style, LabelPainter paintLabel, QWidget* parent);

    bool isHovering() const { return m_isHovering; }
    bool showsHighlight() const;
    // Set by the owner as its content changes.
    void setIdealSize(const QSizeF& size);
    QSize sizeHint() const override;

signals:
    void hoveringChanged(bool hovering);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHovering(bool hovering);

    ScrollingCaptureHoverButtonStyle m_style;
    LabelPainter m_paintLabel;
    QSizeF m_idealSize;
    bool m_isHovering = false;
};

// What every chrome view shares: the colour scheme and whether windows can be translucent (both
// set by the panel that hosts it), the chrome card, and the shapes the panel cuts its window to.
class ScrollingCaptureChromeView : public QWidget {
    Q_OBJECT
public:
    static constexpr double cardCornerRadius = 8;

    // `appearance`: the scheme fixed for the panel, or none to follow the palette (light or dark)
    // as it changes. Without `compositing` nothing is drawn translucent: no shadow.
    void setChromeEnvironment(std::optional<ColorScheme> appearance, bool compositing);
    ColorScheme colorScheme() const;
    bool isCompositing() const { return m_compositing; }

    // The view's own size, fractional; the panel rounds it up.
    virtual QSizeF idealSize() const = 0;
    QSize sizeHint() const override;
    // What the view paints (its coordinates): where windows cannot be translucent the window is
    // cut to it. The card's rounded rectangle unless the view says otherwise.
    virtual QRegion paintedShape() const;
    // Where the view takes the pointer; elsewhere it passes to the windows below.
    virtual QRegion hitShape() const { return paintedShape(); }
    // The colour most of the painted shape has: what its antialiased edges blend with where
    // windows cannot be translucent.
    virtual QColor surfaceColor() const;

    // A rounded rectangle as a region, every pixel of it inside the curve.
    static QRegion roundedRegion(const QRectF& rect, double radius);

signals:
    // The ideal size may have changed (a new text, a new title).
    void contentSizeChanged();
    // The painted or hit shape changed within the same size (a tooltip came or went).
    void shapeChanged();

protected:
    explicit ScrollingCaptureChromeView(QWidget* parent = nullptr);
    void invalidateContentSize();
    // The chrome card over `rect`: background, hairline border, and the shadow where it can be drawn.
    void paintCard(QPainter& painter, const QRectF& rect) const;
    void changeEvent(QEvent* event) override;
    // The environment changed: colours and shadows are drawn anew.
    virtual void chromeEnvironmentChanged() {}

private:
    std::optional<ColorScheme> m_appearance;
    bool m_compositing = false;
};

// "Start Scrollshot" on a card: runs `action` when clicked.
class ScrollingCaptureStartButton : public ScrollingCaptureChromeView {
    Q_OBJECT
public:
    explicit ScrollingCaptureStartButton(std::function<void()> action, QWidget* parent = nullptr);

    QSizeF idealSize() const override;
    ScrollingCaptureHoverButtonBody* button() const { return m_button; }
    QString title() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::function<void()> m_action;
    ScrollingCaptureHoverButtonBody* m_button = nullptr;
};

// A question-mark icon and "Need help?" on a card; each click flips the model's isHelpVisible.
// Icon and text are in the selected colour while help is visible.
class ScrollingCaptureHelpButton : public ScrollingCaptureChromeView {
    Q_OBJECT
public:
    explicit ScrollingCaptureHelpButton(ScrollingCaptureSessionModel& model, QWidget* parent = nullptr);

    QSizeF idealSize() const override;
    ScrollingCaptureHoverButtonBody* button() const { return m_button; }
    // The colour of the icon and the text now.
    QColor contentColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<ScrollingCaptureSessionModel> m_model;
    ScrollingCaptureHoverButtonBody* m_button = nullptr;
};

// The title and three numbered tips on a card 320 points wide; tips wrap, the height follows.
// No controls: its panel lets clicks through.
class ScrollingCaptureHelpCard : public ScrollingCaptureChromeView {
    Q_OBJECT
public:
    static constexpr double width = 320;

    explicit ScrollingCaptureHelpCard(QWidget* parent = nullptr);

    QSizeF idealSize() const override;
    const QStringList& tips() const { return m_tips; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Row {
        QString number;
        QString text;
        QRectF numberRect;
        QRectF textRect;
    };
    // The rows laid out for the card's width; the card's height.
    std::vector<Row> layoutRows(double* height) const;

    QStringList m_tips;
};

// The auto-scroll toggle inside the selection: "Autoscroll" with a down-arrow icon, or "Stop
// Scrolling" with a red stop icon while auto-scrolling; runs `onToggle`. Disabled and drawn at
// 0.55 opacity unless the model's canToggleAutoScroll.
class ScrollingCaptureAutoscrollPill : public ScrollingCaptureChromeView {
    Q_OBJECT
public:
    static constexpr double disabledOpacity = 0.55;

    ScrollingCaptureAutoscrollPill(ScrollingCaptureSessionModel& model, std::function<void()> onToggle, QWidget* parent = nullptr);

    QSizeF idealSize() const override;
    ScrollingCaptureHoverButtonBody* button() const { return m_button; }
    QString title() const;
    QString symbol() const;
    double opacity() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void modelChanged();

    QPointer<ScrollingCaptureSessionModel> m_model;
    std::function<void()> m_onToggle;
    ScrollingCaptureHoverButtonBody* m_button = nullptr;
};

// Five icon buttons on a card (edit, download, upload, close, copy) with the hovered one's title
// in a dark tooltip above it. Close follows the model's canCancelSession, the others its
// canFinishCapture. The tooltip band above the card takes no clicks.
class ScrollingCaptureResultBar : public ScrollingCaptureChromeView {
    Q_OBJECT
public:
    enum class Item { edit, download, uploadToCloud, close, complete };
    static constexpr std::array<Item, 5> allItems = {Item::edit, Item::download, Item::uploadToCloud, Item::close, Item::complete};

    static constexpr double buttonSize = 32;
    static constexpr double spacing = 4;
    static constexpr double rowHeight = 40;
    static constexpr double bandHeight = 34;
    static constexpr double bandGap = 6;

    ScrollingCaptureResultBar(ScrollingCaptureSessionModel& model, std::function<void()> onEdit, std::function<void()> onDownload,
                              std::function<void()> onUploadToCloud, std::function<void()> onClose, std::function<void()> onComplete,
                              QWidget* parent = nullptr);

    QSizeF idealSize() const override;
    QRegion paintedShape() const override;
    QRegion hitShape() const override;

    std::optional<Item> hoveredItem() const { return m_hoveredItem; }
    ScrollingCaptureHoverButtonBody* button(Item item) const;
    static QString symbol(Item item);
    static QString title(Item item);
    bool isItemEnabled(Item item) const;
    // The icons' colour now.
    QColor iconColor() const;
    // The tooltip's rounded rectangle (view coordinates); null while no item is hovered.
    QRectF tooltipRect() const;
    // The button row's card (view coordinates).
    QRectF rowRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setHoveredItem(std::optional<Item> item);
    void placeButtons();
    void refreshEnabled();
    std::function<void()>& action(Item item);

    QPointer<ScrollingCaptureSessionModel> m_model;
    std::array<std::function<void()>, 5> m_actions;
    std::array<ScrollingCaptureHoverButtonBody*, 5> m_buttons{};
    std::optional<Item> m_hoveredItem;
};

// The model's message in white on a dark rounded bubble, one line as wide as it needs up to 420
// points, wrapping beyond. No card, no border, no shadow; the same in light and dark. Its panel
// lets clicks through.
class ScrollingCaptureMessageBubble : public ScrollingCaptureChromeView {
    Q_OBJECT
public:
    static constexpr double maximumTextWidth = 420;

    explicit ScrollingCaptureMessageBubble(ScrollingCaptureSessionModel& model, QWidget* parent = nullptr);

    QSizeF idealSize() const override;
    QRegion paintedShape() const override;
    QColor surfaceColor() const override;
    // The message's text; empty without a message.
    QString text() const;
    // min(ceil(w) + 2, 420) for a one-line width w.
    static double textWidth(double oneLineWidth);
    double textWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<ScrollingCaptureSessionModel> m_model;
};
