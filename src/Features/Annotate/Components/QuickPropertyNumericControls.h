#pragma once

#include "Features/Annotate/Components/QuickPropertyControls.h"

#include <functional>

// The bar's six slider rows. Each writes its binding snapped to its step within its range; the
// bar hands each one the editor state's binding of that property, which decides what a write
// changes (the targets, else the tool default) and how it is undone.

// Stroke width, 1 … 20 in whole steps. Title, symbol and value text come from the bar (the width
// may mean a size); a drag is reported at its start and end so that it is one undo step.
class QuickStrokeWidthControl : public QuickSliderControl {
    Q_OBJECT
public:
    struct Inputs {
        std::function<QString()> title;
        std::function<QString()> iconName;
        Binding<double> value;
        std::function<QString()> displayText;
        std::function<void(bool)> onEditingChanged;
    };
    explicit QuickStrokeWidthControl(Inputs inputs, QWidget* parent = nullptr);
};

// "Size", 12 … 72 in whole points, shown as "16pt".
class QuickTextFontSizeControl : public QuickSliderControl {
    Q_OBJECT
public:
    explicit QuickTextFontSizeControl(Binding<double> value, QWidget* parent = nullptr);
};

// "Opacity", 0.05 … 0.65 in hundredths, shown as a percentage.
class QuickWatermarkOpacityControl : public QuickSliderControl {
    Q_OBJECT
public:
    explicit QuickWatermarkOpacityControl(Binding<double> value, QWidget* parent = nullptr);
};

// "Darkness", 0.1 … 0.9 in hundredths, shown as a percentage.
class QuickSpotlightOpacityControl : public QuickSliderControl {
    Q_OBJECT
public:
    explicit QuickSpotlightOpacityControl(Binding<double> value, QWidget* parent = nullptr);
};

// "Rotation", -45 … 45 in whole degrees, shown as "-24deg".
class QuickWatermarkRotationControl : public QuickSliderControl {
    Q_OBJECT
public:
    explicit QuickWatermarkRotationControl(Binding<double> value, QWidget* parent = nullptr);
};

// "Corners", 0 … 60 in whole points, shown as the bare number.
class QuickCornerRadiusControl : public QuickSliderControl {
    Q_OBJECT
public:
    explicit QuickCornerRadiusControl(Binding<double> value, QWidget* parent = nullptr);
};
