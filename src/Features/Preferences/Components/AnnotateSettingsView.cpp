#include "Features/Preferences/Components/AnnotateSettingsView.h"

#include "Features/Annotate/Components/AnnotateCropToolbarView.h"
#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/PreferencesAnnotate.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPickerFrameWidth = 180;

// A picker sized to its content, at the trailing edge of a frame 180 wide.
QWidget* pickerFrame(QComboBox* picker)
{
    auto* frame = new QWidget;
    frame->setFixedWidth(kPickerFrameWidth);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    picker->setMaximumWidth(kPickerFrameWidth);
    layout->addWidget(picker);
    return frame;
}

template <class Options, class Value>
int indexOf(const Options& options, const std::optional<Value>& value)
{
    if (!value)
        return -1;
    const auto at = std::ranges::find(options, *value);
    return at == options.end() ? -1 : int(at - options.begin());
}

}  // namespace

AnnotateSettingsView::AnnotateSettingsView(PreferencesAnnotateSettingsModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    using namespace PreferencesPaneLayout;
    using Switch = AnnotateSettingsSwitch;
    using Model = PreferencesAnnotateSettingsModel;
    namespace T = L10n::PreferencesAnnotate;
    namespace UI = L10n::AnnotateUI;

    auto* content = new QWidget;
    auto* form = new QVBoxLayout(content);
    form->setContentsMargins(20, 20, 20, 20);

    m_tool = new QComboBox(content);
    m_tool->setObjectName(u"defaultTool"_s);
    for (const AnnotationToolType tool : Model::toolOptions())
        m_tool->addItem(SymbolIcon::named(icon(tool).toString()), displayName(tool));
    m_clipboard = new QComboBox(content);
    m_clipboard->setObjectName(u"clipboardImageOpenBehavior"_s);
    for (const AnnotateClipboardImageBehavior behavior : Model::clipboardOptions)
        m_clipboard->addItem(Model::clipboardLabel(behavior));

    QVBoxLayout* behavior = addGroup(form, T::behaviorSection());
    m_toolRow = settingRow(u"cursorarrow"_s, T::defaultToolTitle(), T::defaultToolDescription(), pickerFrame(m_tool));
    m_toolRowOpacity = new QGraphicsOpacityEffect(m_toolRow);
    m_toolRowOpacity->setOpacity(1.0);
    m_toolRow->setGraphicsEffect(m_toolRowOpacity);
    behavior->addWidget(m_toolRow);
    behavior->addWidget(settingRow(u"clock.arrow.circlepath"_s, T::rememberLastToolTitle(), T::rememberLastToolDescription(),
                                   makeSwitch(Switch::rememberLastTool)));
    behavior->addWidget(settingRow(u"slider.horizontal.3"_s, T::quickPropertiesSyncTitle(), T::quickPropertiesSyncDescription(),
                                   makeSwitch(Switch::quickPropertiesSync)));
    behavior->addWidget(settingRow(u"rectangle.stack"_s, T::combineSaveAsEditTitle(), T::combineSaveAsEditDescription(),
                                   makeSwitch(Switch::combineSaveAsEdit)));
    behavior->addWidget(settingRow(CropToolbarSymbols::snapToEdges(), UI::cropSnapToEdges(), UI::cropSnapToEdgesDescription(),
                                   makeSwitch(Switch::cropSnapToEdges)));
    behavior->addWidget(settingRow(u"highlighter"_s, UI::highlighterTextSnapping(), UI::highlighterTextSnappingDescription(),
                                   makeSwitch(Switch::highlighterTextSnapping)));
    behavior->addWidget(settingRow(u"doc.on.clipboard"_s, T::clipboardTitle(), T::clipboardDescription(), pickerFrame(m_clipboard)));
    behavior->addWidget(settingRow(u"arrow.up.forward.app"_s, T::closeAfterDragTitle(), T::closeAfterDragDescription(),
                                   makeSwitch(Switch::closeAfterDrag)));
    behavior->addWidget(settingRow(u"macwindow"_s, T::bringForwardAfterDragTitle(), T::bringForwardAfterDragDescription(),
                                   makeSwitch(Switch::bringForwardAfterDrag)));
    form->addStretch(1);

    fillWithScrollingPage(this, content);

    connect(m_tool, &QComboBox::activated, this, [this](int index) {
        m_model.chooseDefaultTool(Model::toolOptions().at(std::size_t(index)));
    });
    connect(m_clipboard, &QComboBox::activated, this, [this](int index) {
        m_model.chooseClipboardBehavior(Model::clipboardOptions.at(std::size_t(index)));
    });
    connect(&m_model, &Model::changed, this, &AnnotateSettingsView::refresh);
    refresh();
}

QCheckBox* AnnotateSettingsView::makeSwitch(AnnotateSettingsSwitch id)
{
    auto* box = new QCheckBox;
    box->setObjectName(AnnotateSettingsTable::flag(id).name());
    m_switches[id] = box;
    connect(box, &QCheckBox::toggled, this, [this, id](bool on) { m_model.setOn(id, on); });
    return box;
}

double AnnotateSettingsView::defaultToolRowOpacity() const
{
    return m_toolRowOpacity->opacity();
}

void AnnotateSettingsView::refresh()
{
    using Model = PreferencesAnnotateSettingsModel;
    for (auto& [id, box] : m_switches) {
        const QSignalBlocker blocker(box);
        box->setChecked(m_model.isOn(id));
        box->setEnabled(m_model.isSwitchEnabled(id));
    }
    // A stored value no option matches shows no choice; it stays stored until one is picked.
    m_tool->setCurrentIndex(indexOf(Model::toolOptions(), m_model.defaultTool()));
    m_tool->setEnabled(m_model.isDefaultToolEnabled());
    m_toolRowOpacity->setOpacity(m_model.defaultToolOpacity());
    m_clipboard->setCurrentIndex(indexOf(Model::clipboardOptions, m_model.clipboardBehavior()));
}
