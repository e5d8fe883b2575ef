#include "Features/Preferences/PreferencesPanes.h"

#include "Features/Preferences/PreferencesTab.h"
#include "Services/Diagnostics/FeatureAvailability.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<QWidget> unavailablePane(PreferencesTab tab)
{
    const QString feature = u"The %1 pane"_s.arg(title(tab));
    FeatureAvailability::shared().logUnavailableOnce(feature, DiagnosticLogCategory::ui);
    auto pane = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(pane.get());
    auto* label = new QLabel(FeatureAvailability::message(feature), pane.get());
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
    return pane;
}

} // namespace

std::unique_ptr<QWidget> makePreferencesPane(PreferencesTab tab)
{
    return unavailablePane(tab);
}
