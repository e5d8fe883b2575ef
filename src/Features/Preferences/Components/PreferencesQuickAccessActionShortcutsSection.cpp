#include "Features/Preferences/Components/PreferencesQuickAccessActionShortcutsSection.h"

#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Features/Preferences/Models/PreferencesQuickAccessActionShortcutsModel.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Shared/Components/RecorderRowParts.h"
#include "Shared/Components/SettingRow.h"
#include "Shared/Components/ShortcutRecorderModel.h"
#include "Shared/Components/ShortcutRecorderView.h"
#include "Shared/Extensions/WidgetVisibility.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/PreferencesShortcuts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PreferencesQuickAccessActionShortcutsSection::PreferencesQuickAccessActionShortcutsSection(
    PreferencesQuickAccessActionShortcutsModel& model, GlobalShortcutSuppression& suppression, DelayScheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    namespace PS = L10n::PreferencesShortcuts;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(PS::cardActionsSection(), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    header->addWidget(title);
    header->addStretch(1);
    auto* reset = new QPushButton(L10n::Common::reset(), this);
    reset->setFlat(true);
    connect(reset, &QPushButton::clicked, &model, &PreferencesQuickAccessActionShortcutsModel::reset);
    header->addWidget(reset);
    outer->addLayout(header);
    auto* rows = PreferencesPaneLayout::addGroup(outer, QString());
    if (auto* empty = outer->itemAt(1)->widget())
        empty->hide();

    auto* description = RecorderRowParts::text(PS::cardActionsSectionDescription(), 11, QFont::Normal,
                                               RecorderRowParts::secondaryLabel(this), this);
    description->setWordWrap(true);
    rows->addWidget(description);
    m_master = new QCheckBox(this);
    rows->addWidget(new SettingRow({.icon = u"keyboard.badge.ellipsis"_s, .title = PS::cardActionsEnableTitle(),
                                    .description = PS::cardActionsEnableDescription()},
                                   m_master));
    connect(m_master, &QCheckBox::toggled, &model, &PreferencesQuickAccessActionShortcutsModel::setMasterEnabled);

    m_rows = new QWidget(this);
    auto* actions = new QVBoxLayout(m_rows);
    actions->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(m_rows);
    for (const auto& info : kQuickAccessActionKinds) {
        const QuickAccessActionKind action = info.kind;
        auto* row = new ShortcutRecorderModel(
            {.label = info.settingsTitle(),
             .icon = info.systemImage.toString(),
             .footnote = model.footnote(action),
             .shortcut = model.shortcut(action),
             .defaultShortcut = QuickAccessActionShortcutStore::defaultShortcut(action),
             .isEnabled = model.isEnabled(action),
             .validationIssue = model.issue(action),
             .onShortcutChanged = [&model, action](std::optional<ShortcutConfig> s) { return model.handleChange(s, action); }},
            suppression, RecorderKeyListener::install, this);
        auto* view = new ShortcutRecorderView(*row, scheduler, m_rows);
        view->setObjectName(info.raw.toString());
        connect(view->toggle(), &QCheckBox::toggled, this, [&model, action](bool on) { model.setEnabled(action, on); });
        actions->addWidget(view);
        m_refreshers.push_back([row, &model, action] {
            row->setShortcut(model.shortcut(action));
            row->setValidationIssue(model.issue(action));
            row->setEnabled(model.isEnabled(action));
        });
    }
    connect(&model, &PreferencesQuickAccessActionShortcutsModel::changed, this, &PreferencesQuickAccessActionShortcutsSection::refresh);
    refresh();
}

PreferencesQuickAccessActionShortcutsSection::~PreferencesQuickAccessActionShortcutsSection()
{
    disconnect(&m_model, nullptr, this, nullptr);
    m_refreshers.clear();
}

void PreferencesQuickAccessActionShortcutsSection::refresh()
{
    {
        const QSignalBlocker block(m_master);
        m_master->setChecked(m_model.isMasterEnabled());
    }
    setVisibleIfChanged(m_rows, m_model.isMasterEnabled());
    for (const auto& refresher : m_refreshers)
        refresher();
}
