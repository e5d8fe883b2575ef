#include "Features/Annotate/Components/QuickPropertyTextControls.h"

#include "Features/Annotate/Components/AnnotateCropToolbarView.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"

namespace {

QList<QuickOption> presentationOptions()
{
    QList<QuickOption> options;
    for (const TextPresentation presentation : QuickTextPresentationControl::kPresentations)
        options.append({.icon = icon(presentation).toString(), .tooltip = helpText(presentation)});
    return options;
}

QList<QuickOption> watermarkStyleOptions()
{
    QList<QuickOption> options;
    for (const WatermarkStyleInfo& row : kWatermarkStyles)
        options.append({.icon = row.icon.toString(), .tooltip = row.displayName()});
    return options;
}

} // namespace

QuickTextPresentationControl::QuickTextPresentationControl(std::function<TextPresentation()> selectedPresentation,
                                                           std::function<void(TextPresentation)> onSelect, QWidget* parent)
    : QuickOptionRowControl(
          L10n::AnnotateUI::textStyle(), presentationOptions(),
          [selected = std::move(selectedPresentation)] {
              const TextPresentation presentation = selected();
              for (int i = 0; i < int(kPresentations.size()); ++i)
                  if (kPresentations[i] == presentation)
                      return i;
              return -1;
          },
          [onSelect = std::move(onSelect)](int index) { onSelect(kPresentations[index]); }, parent)
{
}

QuickTextSnapControl::QuickTextSnapControl(Binding<bool> isEnabled, QWidget* parent)
    : QuickOptionRowControl(
          L10n::AnnotateUI::textSnap(),
          {{.icon = CropToolbarSymbols::snapToEdges(),
            .tooltip = L10n::AnnotateUI::highlighterTextSnappingDescription(),
            .currentAccessibleValue = [get = isEnabled.get] { return get() ? L10n::Common::on() : L10n::Common::off(); }}},
          [get = isEnabled.get] { return get() ? 0 : -1; }, [isEnabled](int) { isEnabled.set(!isEnabled.get()); }, parent)
{
    buttons().first()->setAccessibleName(L10n::AnnotateUI::highlighterTextSnapping());
}

QuickWatermarkTextControl::QuickWatermarkTextControl(Binding<QString> text, QWidget* parent)
    : QuickTextFieldControl(L10n::Common::text(), std::move(text), parent)
{
}

void QuickWatermarkTextControl::applyMetrics(const QuickPropertiesMetrics& metrics)
{
    QuickTextFieldControl::applyMetrics(metrics);
    setFixedWidth(metrics.watermarkTextControlWidth);
}

QuickWatermarkStyleControl::QuickWatermarkStyleControl(Binding<WatermarkStyle> selectedStyle, QWidget* parent)
    : QuickOptionRowControl(
          L10n::Common::style(), watermarkStyleOptions(),
          [get = selectedStyle.get] { return quickIndexIn(kWatermarkStyles, get()); },
          [set = selectedStyle.set](int index) { set(kWatermarkStyles[index].value); }, parent)
{
}
