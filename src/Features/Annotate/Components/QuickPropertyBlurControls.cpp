#include "Features/Annotate/Components/QuickPropertyBlurControls.h"

#include "Features/Annotate/Models/AnnotationStyles.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Shared/Localization/Texts/AnnotateUI.h"

using namespace Qt::StringLiterals;

namespace {

QList<QuickOption> blurTypeOptions()
{
    QList<QuickOption> options;
    for (const BlurTypeInfo& row : kBlurTypeInfos)
        options.append({.icon = row.icon.toString(), .tooltip = row.displayName()});
    return options;
}

} // namespace

QuickBlurTypeControl::QuickBlurTypeControl(Binding<BlurType> selectedType, QWidget* parent)
    : QuickOptionRowControl(
          L10n::AnnotateUI::blurType(), blurTypeOptions(), [get = selectedType.get] { return quickIndexIn(kBlurTypeInfos, get()); },
          [set = selectedType.set](int index) { set(kBlurTypeInfos[index].value); }, parent)
{
}

bool QuickAutoRedactControl::canRedact(const AnnotateState& state)
{
    return state.hasImage() && !state.isSensitiveRedactionScanning() && state.editorMode() == AnnotateEditorMode::annotate
        && !state.isCropInteractionActive();
}

QuickAutoRedactControl::QuickAutoRedactControl(AnnotateState& state, QWidget* parent)
    : QuickOptionRowControl(
          L10n::AnnotateUI::autoRedact(),
          {{.icon = u"shield.lefthalf.filled"_s,
            .tooltip = L10n::AnnotateUI::autoRedactSensitiveData(),
            .currentIcon = [&state] { return state.isSensitiveRedactionScanning() ? u"hourglass"_s : u"shield.lefthalf.filled"_s; },
            .currentTooltip =
                [&state] {
                    return state.isSensitiveRedactionScanning() ? L10n::AnnotateUI::autoRedactionScanning()
                                                                : L10n::AnnotateUI::autoRedactSensitiveData();
                }}},
          [] { return -1; },
          // A second click while the first one's scan starts meets the same check.
          [&state](int) {
              if (canRedact(state))
                  state.autoRedactSensitiveData();
          },
          parent)
    , m_state(state)
{
    button()->setDisabledOpacity(0.4);
    // Redrawn when what it shows changes, also outside the bar.
    for (const auto signal : {&AnnotateState::isSensitiveRedactionScanningChanged, &AnnotateState::sourceImageChanged,
                              &AnnotateState::editorModeChanged, &AnnotateState::isCropActiveChanged, &AnnotateState::selectedToolChanged})
        connect(&state, signal, this, &QuickAutoRedactControl::refresh);
    refresh();
}

void QuickAutoRedactControl::refresh()
{
    QuickOptionRowControl::refresh();
    const bool scanning = m_state.isSensitiveRedactionScanning();
    button()->setForeground(scanning ? std::optional(ColorToken{ColorToken::Source::accent, 1}) : std::nullopt);
    button()->setEnabled(canRedact(m_state));
}
