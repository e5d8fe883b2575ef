#pragma once

#include "Shared/Extensions/SteppedBinding.h"

#include <QAbstractButton>
#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class AnnotateColorPaletteStore;
class QPainter;
class QPalette;
class QPushButton;
class QVariantAnimation;

// The colour swatches of the editors' colour grids and the custom colour picker. A colour counts
// as clear when AnnotateColorPaletteStore::isClear says so; a clear colour is drawn as an empty
// circle with a slash. Sizes in points; GUI thread only.

// Swatches -------------------------------------------------------------------------------------------

// A circle of `size` filled with the colour, ringed inside its edge (the accent colour 2 wide when
// selected, else the secondary colour at 35 % 1 wide); a clear colour shows "slash.circle" at 0.46
// of the size (at least 8). Takes no clicks of its own: they reach the view beneath.
class AnnotateColorSwatchCircle : public QWidget {
    Q_OBJECT
public:
    AnnotateColorSwatchCircle(const QColor& color, bool isSelected, double size, QWidget* parent = nullptr);

    static void paint(QPainter& painter, const QRectF& circle, const QColor& color, bool isSelected,
                      const QPalette& palette, qreal devicePixelRatio);
    static int slashSymbolSize(double size);

    QColor color() const { return m_color; }
    bool isSelected() const { return m_isSelected; }
    void setColor(const QColor& color, bool isSelected);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    bool m_isSelected = false;
    double m_size = 22;
};

// The flexible swatches fill a square grid cell. They draw their circle `bleed` points inside
// their bounds, where the hover growth and a delete badge fit; a grid of them uses its spacing
// minus twice the bleed between cells.
inline constexpr int kFlexibleSwatchBleed = 4;

// A circle filling its cell, in the colour swatch look (accent ring when selected, hover ring and
// 1.1 times the size while hovered); a clear colour shows an 8-point "slash.circle".
class AnnotateFlexibleColorSwatchCircle : public QWidget {
    Q_OBJECT
public:
    AnnotateFlexibleColorSwatchCircle(const QColor& color, bool isSelected, QWidget* parent = nullptr);
    ~AnnotateFlexibleColorSwatchCircle() override;

    QColor color() const { return m_color; }
    bool isSelected() const { return m_isSelected; }
    bool isHovering() const { return m_isHovering; }
    void setColor(const QColor& color, bool isSelected);
    // The circle, in widget coordinates.
    QRectF circle() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }
    QSize sizeHint() const override { return {30, 30}; }
    QSize minimumSizeHint() const override { return {10 + 2 * kFlexibleSwatchBleed, 10 + 2 * kFlexibleSwatchBleed}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHovering(bool hovering);

    QColor m_color;
    bool m_isSelected = false;
    bool m_isHovering = false;
    double m_scale = 1;
    QVariantAnimation* m_animation = nullptr;
};

// The dashed "+" circle that stands for the custom colour picker: the item-default fill at 55 %,
// a 1-point outline of dashes 3 and gaps 2 in the secondary colour at 45 %, and "plus" at 0.48 of
// the size (at least 9). A label: its clicks reach the view beneath.
class AnnotateAddColorSwatch : public QWidget {
    Q_OBJECT
public:
    explicit AnnotateAddColorSwatch(double size, QWidget* parent = nullptr);
    // Paints the swatch into `circle` with a "plus" of `symbolSize`.
    static void paint(QPainter& painter, const QRectF& circle, const QPalette& palette, qreal devicePixelRatio,
                      int symbolSize);
    static void paint(QPainter& painter, const QRectF& circle, const QPalette& palette, qreal devicePixelRatio);
    static int plusSymbolSize(double size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_size = 22;
};

// The add swatch filling its cell, with a 9-point "plus".
class AnnotateFlexibleAddColorSwatch : public QWidget {
    Q_OBJECT
public:
    explicit AnnotateFlexibleAddColorSwatch(QWidget* parent = nullptr);

    QRectF circle() const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }
    QSize sizeHint() const override { return {30, 30}; }
    QSize minimumSizeHint() const override { return {10 + 2 * kFlexibleSwatchBleed, 10 + 2 * kFlexibleSwatchBleed}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A clickable swatch: the fixed circle of `size`, or the flexible circle without one. With
// `onDelete` a delete badge ("Delete") sits on the top-right corner, 4 points out; a fixed-size
// button then keeps 4 points above and right of its circle for it. Clicks count on the circle
// only; a click on the badge runs only `onDelete`.
class AnnotateColorSwatchButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int badgeOffset = 4;

    AnnotateColorSwatchButton(const QColor& color, bool isSelected, std::optional<double> size,
                              std::function<void()> onDelete, std::function<void()> action, QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    bool isSelected() const { return m_isSelected; }
    std::optional<double> size() const { return m_size; }
    void setSelected(bool selected);
    // The swatch circle view and the delete badge (none without onDelete).
    QWidget* swatch() const { return m_swatch; }
    QAbstractButton* deleteButton() const { return m_deleteButton; }
    // The circle, in button coordinates.
    QRectF circle() const;

    // The badge's glyph and its backing circle: 0.48 and 0.42 of the size, at least 10 and 9.
    static double deleteGlyphSize(std::optional<double> size);
    static double deleteBackingSize(std::optional<double> size);

    bool hasHeightForWidth() const override { return !m_size; }
    int heightForWidth(int width) const override { return width; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    class DeleteBadge;
    void layoutChildren();

    QColor m_color;
    bool m_isSelected = false;
    std::optional<double> m_size;
    QWidget* m_swatch = nullptr;
    QAbstractButton* m_deleteButton = nullptr;
};

// Picker ---------------------------------------------------------------------------------------------

// A colour as hue (a fraction of the circle), saturation, brightness and alpha, each 0…1: Qt's
// HSV over the sRGB form of the colour.
struct HSBAColor {
    double hue = 0;
    double saturation = 1;
    double brightness = 1;
    double alpha = 1;

    // Opaque red.
    HSBAColor() = default;
    // Each component clamped into 0…1 (not-a-number gives 0).
    HSBAColor(double hue, double saturation, double brightness, double alpha);
    // The colour's sRGB form read as HSV, clamped (a grey's undefined hue is 0); opaque red for an
    // invalid colour.
    explicit HSBAColor(const QColor& color);

    // The sRGB colour of the components.
    QColor color() const;

    bool operator==(const HSBAColor&) const = default;
};

// A picker control the left button edits: each press and drag reaches `dragAt` in the control's
// coordinates; an edit then reports through `onChange` and repaints.
class AnnotateColorDragControl : public QWidget {
public:
    AnnotateColorDragControl(std::function<void()> onChange, QWidget* parent);

protected:
    virtual void dragAt(QPointF location) = 0;
    void edited();
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_onChange;
};

// Saturation from left to right and brightness from bottom to top at the hue, with the ring
// marker; a press or drag sets both at the pointer (clamped), keeping hue and alpha.
class AnnotateColorSpectrumField : public AnnotateColorDragControl {
    Q_OBJECT
public:
    AnnotateColorSpectrumField(Binding<HSBAColor> hsba, std::function<void()> onChange, QWidget* parent = nullptr);

    // `location` in the field's coordinates; a size below 1 point counts as 1.
    void updateHSBA(QPointF location, QSizeF size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragAt(QPointF location) override { updateHSBA(location, QSizeF(size())); }

private:
    Binding<HSBAColor> m_hsba;
};

// The hue track (red, yellow, green, cyan, blue, magenta, red) and its knob; a press or drag sets
// the hue to x / width (clamped).
class AnnotateHueSlider : public AnnotateColorDragControl {
    Q_OBJECT
public:
    AnnotateHueSlider(Binding<double> hue, std::function<void()> onChange, QWidget* parent = nullptr);

    static QList<QColor> hueColors();
    // A press or drag at `x` in a slider `width` wide.
    void dragTo(double x, double width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragAt(QPointF location) override { dragTo(location.x(), width()); }

private:
    Binding<double> m_hue;
};

// The opacity track (the colour from clear to opaque) and its knob; a press or drag sets alpha to
// x / width (clamped), keeping hue, saturation and brightness.
class AnnotateAlphaSlider : public AnnotateColorDragControl {
    Q_OBJECT
public:
    AnnotateAlphaSlider(Binding<HSBAColor> hsba, std::function<void()> onChange, QWidget* parent = nullptr);

    void dragTo(double x, double width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragAt(QPointF location) override { dragTo(location.x(), width()); }

private:
    Binding<HSBAColor> m_hsba;
};

// The custom colour editor: the spectrum field (118 points high), the hue and opacity sliders
// (14 high), and "Cancel" (Escape) and "Apply" (Return; disabled while the draft is clear). It
// starts from the draft colour unless that is clear (then from opaque red); every edit sets the
// draft, then the selected colour, to the edited colour.
class AnnotateCustomColorPickerPanel : public QWidget {
    Q_OBJECT
public:
    AnnotateCustomColorPickerPanel(Binding<QColor> selectedColor, Binding<QColor> draftColor, std::function<void()> onCancel,
                                   std::function<void()> onApply, QWidget* parent = nullptr);
    ~AnnotateCustomColorPickerPanel() override;

    const HSBAColor& hsba() const { return m_hsba; }
    double hue() const { return m_hsba.hue; }
    double saturation() const { return m_hsba.saturation; }
    double brightness() const { return m_hsba.brightness; }
    double alpha() const { return m_hsba.alpha; }
    QColor editedColor() const { return m_hsba.color(); }
    // An edit as the controls make it: the components (clamped), then the colour handed on.
    void setComponents(double hue, double saturation, double brightness, double alpha);
    // The draft changed elsewhere: re-evaluates Apply.
    void draftColorDidChange();
    // Told true when a press in the field or a slider starts a drag and false when it ends (also
    // when the panel is hidden or goes away mid-drag), so that a caller can make one drag one edit.
    void setOnEditingChanged(std::function<void(bool editing)> onEditingChanged);
    bool isEditing() const { return m_isEditing; }

    AnnotateColorSpectrumField* spectrumField() const { return m_field; }
    AnnotateHueSlider* hueSlider() const { return m_hueSlider; }
    AnnotateAlphaSlider* alphaSlider() const { return m_alphaSlider; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* applyButton() const { return m_apply; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void applyDraftColor();
    void syncHSBA(const QColor& color);
    void setHSBA(const HSBAColor& hsba);
    void setEditing(bool editing);

    Binding<QColor> m_selectedColor;
    Binding<QColor> m_draftColor;
    std::function<void()> m_onCancel;
    std::function<void()> m_onApply;
    std::function<void(bool)> m_onEditingChanged;
    bool m_isEditing = false;
    HSBAColor m_hsba;
    AnnotateColorSpectrumField* m_field = nullptr;
    AnnotateHueSlider* m_hueSlider = nullptr;
    AnnotateAlphaSlider* m_alphaSlider = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;
};

// The picker's button at the end of a colour grid ("Custom"): the add swatch, or while the popover
// is open the draft colour as a selected swatch; fixed at `swatchSize`, else filling its cell.
// A click opens the popover with the panel (the draft starts from the selected colour unless that
// is clear, and the selected colour shows the draft at once); Apply keeps the draft as the
// selected colour and adds it to the store; Cancel, Escape, a second click on the button or a
// click outside the popover restore the colour from before the opening. A host whose colour
// stands for more than the colour itself learns of the opening before anything is written and of
// the restore after it (customColorDraftBegan, customColorDraftCancelled).
class AnnotateCustomColorPickerControl : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int popoverWidth = 196;
    static constexpr int popoverPadding = 10;

    AnnotateCustomColorPickerControl(Binding<QColor> selectedColor, Binding<QColor> draftColor,
                                     std::optional<double> swatchSize, AnnotateColorPaletteStore& paletteStore,
                                     QWidget* parent = nullptr);
    ~AnnotateCustomColorPickerControl() override;

    bool showsPicker() const { return m_showsPicker; }
    std::optional<QColor> originalSelectedColor() const { return m_originalSelectedColor; }
    // The open popover and its panel; null while closed.
    QWidget* popover() const { return m_popover; }
    AnnotateCustomColorPickerPanel* panel() const { return m_panel; }
    // The label view: a swatch of the draft while open, else the add swatch.
    QWidget* label() const { return m_label; }

    // The selected colour changed elsewhere: a colour that is not clear becomes the draft.
    void selectedColorDidChange();

    bool hasHeightForWidth() const override { return !m_swatchSize; }
    int heightForWidth(int width) const override { return width; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The popover opens: nothing has been written yet.
    void customColorDraftBegan();
    // The draft was given up and the colour from before the opening written back.
    void customColorDraftCancelled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    class Popover;
    void beginCustomColorDraft();
    void cancelCustomColorDraft();
    void cancelCustomColorDraftIfNeeded();
    void applyCustomColorDraft();
    void syncDraftColor(const QColor& color);
    void setShowsPicker(bool shows);
    void updateLabel();

    Binding<QColor> m_selectedColor;
    Binding<QColor> m_draftColor;
    std::optional<double> m_swatchSize;
    AnnotateColorPaletteStore& m_store;
    std::optional<QColor> m_originalSelectedColor;
    bool m_showsPicker = false;
    QPointer<QWidget> m_popover;
    QPointer<AnnotateCustomColorPickerPanel> m_panel;
    QWidget* m_label = nullptr;
};
