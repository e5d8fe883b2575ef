#include "Features/Annotate/Components/QuickPropertyNumericControls.h"

#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"

using namespace Qt::StringLiterals;

namespace {

std::function<QString()> fixed(QString text)
{
    return [text = std::move(text)] { return text; };
}

} // namespace

QuickStrokeWidthControl::QuickStrokeWidthControl(Inputs inputs, QWidget* parent)
    : QuickSliderControl({.title = std::move(inputs.title),
                          .icon = std::move(inputs.iconName),
                          .minimum = 1,
                          .maximum = 20,
                          .step = 1,
                          .labelWidth = 28,
                          .value = std::move(inputs.value),
                          .displayText = [displayText = std::move(inputs.displayText)](double) { return displayText(); },
                          .onEditingChanged = std::move(inputs.onEditingChanged)},
                         parent)
{
}

QuickTextFontSizeControl::QuickTextFontSizeControl(Binding<double> value, QWidget* parent)
    : QuickSliderControl({.title = fixed(L10n::Common::size()),
                          .icon = fixed(u"textformat.size"_s),
                          .minimum = 12,
                          .maximum = 72,
                          .step = 1,
                          .labelWidth = 34,
                          .value = std::move(value),
                          .displayText = &QuickPropertyValueText::fontSize},
                         parent)
{
}

QuickWatermarkOpacityControl::QuickWatermarkOpacityControl(Binding<double> value, QWidget* parent)
    : QuickSliderControl({.title = fixed(L10n::AnnotateUI::watermarkOpacity()),
                          .icon = fixed(u"circle.lefthalf.filled"_s),
                          .minimum = 0.05,
                          .maximum = 0.65,
                          .step = 0.01,
                          .labelWidth = 38,
                          .value = std::move(value),
                          .displayText = &QuickPropertyValueText::percent},
                         parent)
{
}

QuickSpotlightOpacityControl::QuickSpotlightOpacityControl(Binding<double> value, QWidget* parent)
    : QuickSliderControl({.title = fixed(L10n::AnnotateUI::spotlightOpacity()),
                          .icon = fixed(u"circle.lefthalf.filled"_s),
                          .minimum = 0.1,
                          .maximum = 0.9,
                          .step = 0.01,
                          .labelWidth = 38,
                          .value = std::move(value),
                          .displayText = &QuickPropertyValueText::percent},
                         parent)
{
}

QuickWatermarkRotationControl::QuickWatermarkRotationControl(Binding<double> value, QWidget* parent)
    : QuickSliderControl({.title = fixed(L10n::Common::rotation()),
                          .icon = fixed(u"rotate.right"_s),
                          .minimum = -45,
                          .maximum = 45,
                          .step = 1,
                          .labelWidth = 44,
                          .value = std::move(value),
                          .displayText = &QuickPropertyValueText::rotation},
                         parent)
{
}

QuickCornerRadiusControl::QuickCornerRadiusControl(Binding<double> value, QWidget* parent)
    : QuickSliderControl({.title = fixed(L10n::Common::corners()),
                          .icon = fixed(u"roundedbottom.horizontal"_s),
                          .minimum = 0,
                          .maximum = 60,
                          .step = 1,
                          .labelWidth = 22,
                          .value = std::move(value),
                          .displayText = &QuickPropertyValueText::cornerRadius},
                         parent)
{
}
