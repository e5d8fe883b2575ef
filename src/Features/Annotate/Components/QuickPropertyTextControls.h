#pragma once

#include "Features/Annotate/Components/QuickPropertyControls.h"
#include "Features/Annotate/Models/AnnotationStyles.h"

#include <functional>

// "Text Style": plain, outlined, label and callout tiles (tag is not offered, so a tag marks
// none). A click reports its presentation, also the selected one.
class QuickTextPresentationControl : public QuickOptionRowControl {
    Q_OBJECT
public:
    static constexpr std::array kPresentations{TextPresentation::plain, TextPresentation::outline, TextPresentation::label,
                                               TextPresentation::callout};

    QuickTextPresentationControl(std::function<TextPresentation()> selectedPresentation,
                                 std::function<void(TextPresentation)> onSelect, QWidget* parent = nullptr);
};

// "Snap": one tile, selected while highlighter strokes snap to text lines; a click writes the
// negation. It announces "On" or "Off" as its accessible description.
class QuickTextSnapControl : public QuickOptionRowControl {
    Q_OBJECT
public:
    explicit QuickTextSnapControl(Binding<bool> isEnabled, QWidget* parent = nullptr);
};

// "Text": the watermark's text; every keystroke is written, as typed. The field fills the slot
// the bar gives it.
class QuickWatermarkTextControl : public QuickTextFieldControl {
    Q_OBJECT
public:
    explicit QuickWatermarkTextControl(Binding<QString> text, QWidget* parent = nullptr);
    void applyMetrics(const QuickPropertiesMetrics& metrics) override;
};

// "Style": single, diagonal and tiled watermark tiles.
class QuickWatermarkStyleControl : public QuickOptionRowControl {
    Q_OBJECT
public:
    explicit QuickWatermarkStyleControl(Binding<WatermarkStyle> selectedStyle, QWidget* parent = nullptr);
};
