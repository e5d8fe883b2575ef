#pragma once

#include "Common/Annotate/WallpaperThumbnailSource.h"
#include "Common/Components/AnnotateCustomColorPickerPanel.h"
#include "Common/Annotate/AspectRatio.h"
#include "Common/Annotate/CanvasBackground.h"
#include "Shared/Extensions/SteppedBinding.h"
#include "Shared/Styles/DesignTokens.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <optional>

class AnnotateColorPaletteStore;
class QGridLayout;
class QLabel;
class QLineEdit;
class QFrame;
class QSlider;
class QToolButton;
class QVariantAnimation;

// The small controls of the editor's background sidebar. None of them keeps a value of its own:
// each reads and writes through the bindings and actions its section hands it, and is told by the
// section when a bound value changed elsewhere (the `...DidChange()` members). Sizes in points;
// GUI thread only.

// Background choice tiles ----------------------------------------------------------------------------

// A square tile that takes the width of its grid cell (height for width).
class SidebarSquareTile : public StyledTile {
    Q_OBJECT
public:
    SidebarSquareTile(TileStyle style, TileContent content, QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }
    QSize sizeHint() const override { return {40, 40}; }
    QSize minimumSizeHint() const override { return {10, 10}; }
};

// A gradient preset: its two colours from the top-left to the bottom-right corner on a rounded
// square (radius 8) with the sidebar item look. A click runs `action`.
class GradientPresetButton : public SidebarSquareTile {
    Q_OBJECT
public:
    GradientPresetButton(GradientPreset preset, bool isSelected, std::function<void()> action, QWidget* parent = nullptr);

    GradientPreset preset() const { return m_preset; }
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);

private:
    GradientPreset m_preset;
    bool m_isSelected = false;
};

// The dashed "+" tile that adds a wallpaper. A click runs `action`.
class AddWallpaperButton : public SidebarSquareTile {
    Q_OBJECT
public:
    explicit AddWallpaperButton(std::function<void()> action, QWidget* parent = nullptr);
};

// The thumbnail of a wallpaper tile: the image scaled to cover the square, else gray at 30 %.
void paintWallpaperThumbnail(QPainter& painter, const QRectF& square, const std::optional<QImage>& thumbnail);

// One of the packaged wallpapers. Each time it is shown it takes its thumbnail from the manager's
// memory cache at once, else asks the manager to load it (the answer arrives on the GUI thread).
class DefaultWallpaperButton : public SidebarSquareTile {
    Q_OBJECT
public:
    DefaultWallpaperButton(WallpaperItem item, bool isSelected, std::function<void()> action,
                           WallpaperThumbnailSource& wallpapers, QWidget* parent = nullptr);

    const WallpaperItem& item() const { return m_item; }
    const std::optional<QImage>& thumbnail() const { return m_thumbnail; }
    void setSelected(bool selected);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadCachedThumbnail();

    WallpaperItem m_item;
    bool m_isSelected = false;
    WallpaperThumbnailSource& m_wallpapers;
    std::optional<QImage> m_thumbnail;
};

// A wallpaper the user added: the thumbnail tile and, while the pointer is over it, a remove
// badge overhanging its top-left corner by 4 points (scaled from 0.8 and faded in and out). The
// badge lives in the nearest ancestor that holds it whole (the tile's parent, or further up for a
// tile at its grid's edge) so that it can overhang; it follows the tile.
class CustomWallpaperButton : public SidebarSquareTile {
    Q_OBJECT
public:
    static constexpr int badgeSize = 16;
    static constexpr int badgeOverhang = 4;

    // `path` is the picture's local file.
    CustomWallpaperButton(QString path, bool isSelected, std::function<void()> action, std::function<void()> onRemove,
                          WallpaperThumbnailSource& wallpapers, QWidget* parent = nullptr);
    ~CustomWallpaperButton() override;

    const QString& path() const { return m_path; }
    const std::optional<QImage>& thumbnail() const { return m_thumbnail; }
    void setSelected(bool selected);
    // Whether the pointer is over the tile or its badge.
    bool isHoveringTile() const { return m_isHovering; }
    // The remove badge; shown only while hovering.
    QAbstractButton* removeBadge() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class RemoveBadge;
    void loadThumbnail();
    void setHovering(bool hovering);
    void settleHoverAfterLeave();
    QWidget* badgeHost() const;
    void placeBadge();

    QString m_path;
    bool m_isSelected = false;
    WallpaperThumbnailSource& m_wallpapers;
    std::optional<QImage> m_thumbnail;
    bool m_isHovering = false;
    QPointer<RemoveBadge> m_badge;
};

// One look of the blurred background: a preview of the current background with the look's blur,
// saturation and brightness, under the look's tint. A solid colour shows that colour shifted by
// the look's brightness; a wallpaper or blurred image with `previewImage` shows the image;
// anything else a soft placeholder gradient. The look's name is the tooltip. The blurred layer is
// rendered on the thread pool for the tile's size in device pixels and kept until the background
// or the size changes; until it arrives the unblurred placeholder shows.
class BlurredBackgroundEffectButton : public SidebarSquareTile {
    Q_OBJECT
public:
    BlurredBackgroundEffectButton(BlurredBackgroundEffect effect, BackgroundStyle backgroundStyle,
                                  std::optional<QImage> previewImage, bool isSelected, std::function<void()> action,
                                  QWidget* parent = nullptr);

    BlurredBackgroundEffect effect() const { return m_effect; }
    void setBackground(BackgroundStyle backgroundStyle, std::optional<QImage> previewImage);
    void setSelected(bool selected);
    // Whether the blurred layer for the current background and size has arrived (a solid colour
    // needs none).
    bool isPreviewRendered() const;

    // What the preview layer shows for a background.
    enum class PreviewLayer { solidColor, image, placeholder };
    static PreviewLayer previewLayer(const BackgroundStyle& style, bool hasPreviewImage);
    // A solid colour with `brightness` added to each sRGB channel (clamped), alpha kept.
    static QColor shiftedBrightness(const QColor& color, double brightness);

private:
    void restyle();
    void paintPreview(QPainter& painter, const QRectF& square);

    BlurredBackgroundEffect m_effect;
    BackgroundStyle m_backgroundStyle;
    std::optional<QImage> m_previewImage;
    bool m_isSelected = false;
    // The blurred layer for `m_renderedGeneration`, at its size in device pixels; the request
    // under way, if any, for a generation and size.
    QImage m_renderedPreview;
    quint64 m_generation = 0;
    quint64 m_renderedGeneration = 0;
    std::optional<std::pair<quint64, QSize>> m_pendingPreview;
};

// Alignment grid ---------------------------------------------------------------------------------

// A 20-point square of the alignment grid: the accent colour when selected, the hover fill while
// the pointer is over it, else the secondary colour at 30 %.
class AlignmentCell : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int side = 20;

    AlignmentCell(ImageAlignment alignment, bool isSelected, std::function<void()> action, QWidget* parent = nullptr);

    ImageAlignment alignment() const { return m_alignment; }
    bool isSelected() const { return m_isSelected; }
    bool isHovering() const { return m_isHovering; }
    void setSelected(bool selected);
    ColorToken fill() const;

    QSize sizeHint() const override { return {side, side}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ImageAlignment m_alignment;
    bool m_isSelected = false;
    bool m_isHovering = false;
};

// The 3 x 3 pad that places the image on its canvas (72 x 72 points). A click on a cell writes
// its alignment through `selected`, then tells `onAlignmentChange` (when given), also for the
// cell that is already selected.
class AlignmentGrid : public QWidget {
    Q_OBJECT
public:
    using Rows = std::array<std::array<ImageAlignment, 3>, 3>;
    // Row 0 at the top, column 0 on the left.
    static constexpr Rows naturalRows{{
        {ImageAlignment::topLeft, ImageAlignment::top, ImageAlignment::topRight},
        {ImageAlignment::left, ImageAlignment::center, ImageAlignment::right},
        {ImageAlignment::bottomLeft, ImageAlignment::bottom, ImageAlignment::bottomRight},
    }};

    AlignmentGrid(Binding<ImageAlignment> selected, std::function<void(ImageAlignment)> onAlignmentChange = {},
                  Rows alignments = naturalRows, QWidget* parent = nullptr);

    // The bound alignment changed elsewhere: moves the highlight.
    void selectedDidChange();
    // Row by row, as shown.
    QList<AlignmentCell*> cells() const { return m_cells; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Binding<ImageAlignment> m_selected;
    std::function<void(ImageAlignment)> m_onAlignmentChange;
    QList<AlignmentCell*> m_cells;
};

// Compact slider row ----------------------------------------------------------------------------

// The background ratio's orientation picker: one checkable segment per orientation showing only
// its symbol, in an exclusive group; a click calls `choose`. Each segment is put in `segments`.
QWidget* makeAspectRatioOrientationPicker(QWidget* parent, std::function<void(AspectRatioOrientation)> choose,
                                          std::map<AspectRatioOrientation, QToolButton*>& segments);

// A one-pixel horizontal rule in the palette's mid colour between sidebar sections.
QFrame* makeSidebarDivider(QWidget* parent);

// The "Loading wallpapers..." line under a wallpaper grid: a turning ring (the system's 32-point
// spinner at 0.6) and the text.
inline constexpr double wallpaperLoadingSpinnerDiameter = 32 * 0.6;
QWidget* makeWallpaperLoadingRow(QWidget* parent);

// A caption and a whole-number field on one line, a small slider under them, over one number.
// The row keeps a local value while the user works with it: a drag moves only the local value and
// reports it through `onDragging` (true with the value at the start and at every move), and at
// its end writes the binding once and reports (false, final value). A typed number is committed
// on Return or when the field loses focus: clamped into the range, written at once, never
// reported. Text that is no number restores the field. The field shows whole numbers unless the
// row is set to show a 0…1 value as a percentage (setFieldFormat).
//
// With a `ReadOut` the row shows no field: the caption in the label font and, on the same line,
// the value as `format` writes it (following a drag live), with texts at the slider's two ends
// when given. Everything else is the same.
class CompactSliderRow : public QWidget {
    Q_OBJECT
public:
    struct Range {
        double lower = 0;
        double upper = 1;
        // A slider position is snapped to a multiple of `step` (halves away from zero), then
        // clamped (steppedValue()); 0 moves continuously.
        double step = 0;
    };
    struct ReadOut {
        std::function<QString(double)> format;
        QString lowerEndText;  // beside the slider's left end; none when empty
        QString upperEndText;  // beside its right end
    };
    using DragHandler = std::function<void(bool isDragging, double value)>;
    // How the field shows the value: the value itself as a whole number ("12"), or a 0…1 value as
    // a whole percentage ("45%", where typed numbers are percentages too, with or without "%").
    enum class FieldFormat { wholeNumber, percent };
    // Slider positions per range; the slider itself has no step.
    static constexpr int sliderResolution = 10000;

    CompactSliderRow(QString label, Binding<double> value, Range range, DragHandler onDragging = {},
                     QWidget* parent = nullptr);
    CompactSliderRow(QString label, Binding<double> value, Range range, ReadOut readOut, DragHandler onDragging = {},
                     QWidget* parent = nullptr);

    // The bound value changed elsewhere: followed unless a drag is in progress.
    void boundValueDidChange();

    const QString& label() const { return m_label; }
    Range range() const { return m_range; }
    double localValue() const { return m_localValue; }
    bool isDragging() const { return m_isDragging; }
    QString textValue() const;
    bool isTextFieldFocused() const { return m_isTextFieldFocused; }
    QSlider* slider() const { return m_slider; }
    // None with a read-out.
    QLineEdit* numberField() const { return m_field; }
    void setFieldFormat(FieldFormat format);
    FieldFormat fieldFormat() const { return m_fieldFormat; }

    // The text form of a value: no decimals, halves to even ("%.0f").
    static QString formattedValue(double value);
    // The whole text as a C-locale floating-point number (sign, digits, '.', exponent, infinity,
    // hexadecimal); none for anything else, surrounding blanks and not-a-number included.
    static std::optional<double> parsedNumber(const QString& text);
    // The field's text of a value: formattedValue, or formattedValue of the percentage and "%".
    static QString formattedValue(double value, FieldFormat format);
    // A typed text: parsedNumber, or for a percentage the number (a trailing "%" allowed) / 100.
    static std::optional<double> parsedValue(const QString& text, FieldFormat format);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildSlider();
    void styleField();
    void showValueText();
    void setLocalValue(double value);
    void setEditing(bool editing);
    void sliderDidMove(int position);
    void applyTextValue();
    void showSliderPosition();

    QString m_label;
    Binding<double> m_value;
    Range m_range;
    DragHandler m_onDragging;
    std::optional<ReadOut> m_readOut;
    FieldFormat m_fieldFormat = FieldFormat::wholeNumber;
    double m_localValue = 0;
    bool m_isDragging = false;
    bool m_isTextFieldFocused = false;
    QSlider* m_slider = nullptr;
    QLineEdit* m_field = nullptr;
    QLabel* m_readOutLabel = nullptr;
};

// Compact colour grid and ratio buttons ------------------------------------------------------------

// The background colour choice: the ten fixed colours, the store's custom colours (each with a
// delete badge) and the custom colour picker, in eight columns. Edits an optional colour; the
// picker edits the selected colour, or its own draft (red at first) while none is selected.
// Rebuilt whenever the store's custom colours change.
class CompactColorSwatchGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int columns = 8;
    static constexpr int spacing = 8;

    CompactColorSwatchGrid(Binding<std::optional<QColor>> selectedColor, AnnotateColorPaletteStore& paletteStore,
                           QWidget* parent = nullptr);

    // Red, orange, yellow, green, blue, purple, pink, gray, white, black.
    static QList<QColor> builtInColors();

    // The selected colour changed elsewhere: re-marks the cells and tells the picker.
    void selectedColorDidChange();

    QColor draftCustomColor() const { return m_draftCustomColor; }
    // The colour cells in order (built-in, then custom) and the picker after them.
    QList<AnnotateColorSwatchButton*> swatchButtons() const { return m_swatches; }
    AnnotateCustomColorPickerControl* pickerControl() const { return m_picker; }
    // Row and column of a cell of the grid.
    std::pair<int, int> cellOf(QWidget* cell) const;

private:
    void rebuild();
    Binding<QColor> customColorBinding();

    Binding<std::optional<QColor>> m_selectedColor;
    AnnotateColorPaletteStore& m_store;
    QColor m_draftCustomColor;
    QGridLayout* m_grid = nullptr;
    QList<AnnotateColorSwatchButton*> m_swatches;
    QPointer<AnnotateCustomColorPickerControl> m_picker;
};

// One cell of the background ratio grid: the ratio's name for the orientation on a rounded fill
// (selected, hovered or resting), ringed in the accent colour when selected. A click runs `action`.
class AspectRatioOptionButton : public QAbstractButton {
    Q_OBJECT
public:
    AspectRatioOptionButton(AspectRatioOption option, bool isSelected, AspectRatioOrientation orientation,
                            std::function<void()> action, QWidget* parent = nullptr);

    AspectRatioOption option() const { return m_option; }
    bool isSelected() const { return m_isSelected; }
    bool isHovering() const { return m_isHovering; }
    void setSelected(bool selected);
    void setOrientation(AspectRatioOrientation orientation);

    QString displayName() const;
    ColorToken backgroundColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    AspectRatioOption m_option;
    bool m_isSelected = false;
    AspectRatioOrientation m_orientation;
    bool m_isHovering = false;
};
