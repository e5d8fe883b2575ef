#include "Features/Preferences/Components/PreferencesCloudSettingsView.h"

#include "Features/Preferences/Components/PreferencesCloudUsageViews.h"
#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Features/Preferences/Models/PreferencesCloudSettingsModel.h"
#include "Shared/Localization/Texts/CloudSettings.h"
#include "Shared/Localization/Texts/CloudUsage.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Styles/SymbolIcon.h"
#include "Shared/Styles/TextColour.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A menu picker of `items` (label, value) showing `current`; `choose` gets the picked value.
template <class T>
QComboBox* picker(const QList<std::pair<QString, T>>& items, T current, std::function<void(T)> choose, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    for (const auto& [label, value] : items) {
        box->addItem(label);
        if (value == current)
            box->setCurrentIndex(box->count() - 1);
    }
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QObject::connect(box, &QComboBox::activated, box, [items, choose = std::move(choose)](int index) {
        if (index >= 0 && index < items.size())
            choose(items[index].second);
    });
    return box;
}

QVBoxLayout* sectionLayout(QVBoxLayout* page)
{
    auto* container = new QWidget;
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    page->addWidget(container);
    return layout;
}

QPushButton* labelledButton(const QString& title, const QString& symbol, QWidget* parent)
{
    auto* button = new QPushButton(SymbolIcon::named(symbol), title, parent);
    button->setAutoDefault(false);
    return button;
}

} // namespace

PreferencesCloudSettingsView::PreferencesCloudSettingsView(PreferencesCloudSettingsModel& model, FormFactory makeForm, QWidget* parent)
    : QWidget(parent), m_model(model), m_makeForm(std::move(makeForm))
{
    setObjectName(u"cloudSettingsPane"_s);
    auto* content = new QWidget;
    auto* page = new QVBoxLayout(content);
    page->setContentsMargins(20, 16, 20, 16);
    m_storage = sectionLayout(page);
    m_middle = sectionLayout(page);
    m_uploads = sectionLayout(page);
    page->addStretch(1);
    PreferencesPaneLayout::fillWithScrollingPage(this, content);
    connect(&m_model, &PreferencesCloudSettingsModel::changed, this, &PreferencesCloudSettingsView::scheduleRefresh);
    m_model.setWindow(this);
    refresh();
}

void PreferencesCloudSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_appeared)
        return;
    m_appeared = true;
    m_model.appear();
}

void PreferencesCloudSettingsView::scheduleRefresh()
{
    // Redrawn on a later turn: the control that caused the change may be among those replaced.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        refresh();
    });
}

void PreferencesCloudSettingsView::refresh()
{
    buildStorageSection();
    buildMiddle();
    buildUploadsWindowSection();
}

void PreferencesCloudSettingsView::clear(QVBoxLayout* layout, QWidget* keep)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget(); widget && widget != keep) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

void PreferencesCloudSettingsView::buildStorageSection()
{
    clear(m_storage, nullptr);
    const bool custom = m_model.storageMode() == CloudStorageMode::custom;
    auto* rows = PreferencesPaneLayout::addGroup(m_storage, L10n::CloudSettings::storageSection());
    PreferencesCloudSettingsModel* model = &m_model;
    QList<std::pair<QString, CloudStorageMode>> offered;
    for (CloudStorageMode mode : m_model.offeredStorageModes())
        offered.append({mode == CloudStorageMode::vuroCloud ? L10n::CloudSettings::storageModeVuroCloud()
                                                            : L10n::CloudSettings::storageModeCustom(),
                        mode});
    auto* modes = picker<CloudStorageMode>(offered, m_model.storageMode(),
                                           [model](CloudStorageMode mode) { model->setStorageMode(mode); }, nullptr);
    modes->setObjectName(u"cloudStorageModePicker"_s);
    rows->addWidget(PreferencesPaneLayout::settingRow(
        custom ? u"externaldrive"_s : u"icloud"_s, L10n::CloudSettings::storageModeTitle(),
        custom ? L10n::CloudSettings::storageModeCustomDescription() : L10n::CloudSettings::storageModeVuroCloudDescription(), modes));
}

void PreferencesCloudSettingsView::buildMiddle()
{
    using Content = PreferencesCloudSettingsModel::Content;
    const Content content = m_model.content();
    const bool keepForm = content == Content::credentialForm && m_form && m_formGeneration == m_model.formGeneration();
    clear(m_middle, keepForm ? m_form.data() : nullptr);
    if (!keepForm && m_form) {
        m_form->hide();
        m_form->deleteLater();
        m_form = nullptr;
    }
    switch (content) {
    case Content::hostedSections:
        return buildHostedSections(m_middle);
    case Content::summary:
        return buildSummary(m_middle);
    case Content::credentialForm:
        if (!m_form && m_makeForm) {
            const QPointer<PreferencesCloudSettingsModel> model(&m_model);
            PreferencesCloudCredentialFormModel::Inputs inputs;
            inputs.isEditing = m_model.isEditing();
            inputs.importedPayload = m_model.importedPayload();
            inputs.importNotice = m_model.importNotice();
            inputs.onImport = [model] {
                if (model)
                    model->handleImportTapped();
            };
            const auto finished = [model] {
                if (model)
                    model->formFinished();
            };
            inputs.onSave = finished;
            inputs.onCancel = finished;
            m_form = m_makeForm(std::move(inputs), nullptr);
            m_form->setObjectName(u"cloudCredentialForm"_s);
            m_formGeneration = m_model.formGeneration();
        }
        if (m_form) {
            m_middle->addWidget(m_form);
            m_form->show();
        }
        return;
    }
}

void PreferencesCloudSettingsView::buildHostedSections(QVBoxLayout* middle)
{
    PreferencesCloudSettingsModel* model = &m_model;
    const HostedUsageContent usage = m_model.hostedUsage();
    auto* rows = PreferencesPaneLayout::addGroup(middle, L10n::CloudUsage::vuroCloudSection());
    if (usage.storage) {
        auto* block = new QWidget;
        block->setObjectName(u"cloudHostedStorage"_s);
        auto* column = new QVBoxLayout(block);
        column->setContentsMargins(0, 4, 0, 4);
        column->setSpacing(6);
        auto* line = new QHBoxLayout;
        auto* symbol = new QLabel(block);
        symbol->setPixmap(SymbolIcon::named(u"externaldrive"_s).pixmap(12, 12));
        line->addWidget(symbol);
        line->addWidget(new QLabel(L10n::CloudUsage::storage(), block));
        line->addStretch(1);
        auto* used = new QLabel(usage.storage->usedOfQuota, block);
        used->setObjectName(u"cloudHostedUsedOfQuota"_s);
        QFont font = used->font();
        font.setWeight(QFont::Medium);
        used->setFont(font);
        line->addWidget(used);
        column->addLayout(line);
        auto* bar = new QProgressBar(block);
        bar->setObjectName(u"cloudHostedStorageBar"_s);
        bar->setTextVisible(false);
        bar->setRange(0, 1000);
        bar->setValue(int(1000 * usage.storage->value / usage.storage->total));
        column->addWidget(bar);
        rows->addWidget(block);
        rows->addWidget(PreferencesCloudUsageViews::cardGrid(usage.cards, 3));
    } else if (usage.loadingRow) {
        rows->addWidget(PreferencesCloudUsageViews::loadingRow());
    }
    if (usage.warning)
        rows->addWidget(PreferencesCloudUsageViews::warningRow(*usage.warning));
    if (usage.footer)
        rows->addWidget(new PreferencesCloudUsageFooter(*usage.footer, [model] { model->refreshHostedUsage(); }));

    auto* expiry = PreferencesPaneLayout::addGroup(middle, L10n::CloudSettings::fileExpirationSection());
    QList<std::pair<QString, CloudExpireTime>> choices;
    for (CloudExpireTime time : hostedExpireChoices())
        choices.append({displayName(time), time});
    auto* box = picker<CloudExpireTime>(choices, m_model.vuroCloudExpireTime(),
                                        [model](CloudExpireTime time) { model->setVuroCloudExpireTime(time); }, nullptr);
    box->setObjectName(u"cloudHostedExpiryPicker"_s);
    expiry->addWidget(PreferencesPaneLayout::settingRow(u"clock"_s, L10n::CloudSettings::expireTime(),
                                                        L10n::CloudSettings::vuroCloudExpireDescription(), box));
}

void PreferencesCloudSettingsView::buildSummary(QVBoxLayout* middle)
{
    PreferencesCloudSettingsModel* model = &m_model;
    if (m_model.showsStatistics()) {
        const CloudStatsContent stats = m_model.statistics();
        auto* rows = PreferencesPaneLayout::addGroup(middle, L10n::CloudUsage::cloudStatus());
        switch (stats.layout) {
        case CloudStatsContent::Layout::loading:
            rows->addWidget(PreferencesCloudUsageViews::loadingRow());
            break;
        case CloudStatsContent::Layout::failedWithoutFigures:
            if (stats.warning)
                rows->addWidget(PreferencesCloudUsageViews::warningRow(*stats.warning));
            rows->addWidget(PreferencesCloudUsageViews::cardGrid(stats.cards, 2));
            break;
        case CloudStatsContent::Layout::figures:
            rows->addWidget(PreferencesCloudUsageViews::cardGrid(stats.cards, 2));
            if (stats.footer)
                rows->addWidget(new PreferencesCloudUsageFooter(*stats.footer, [model] { model->refreshOwnUsage(); }));
            if (stats.warning)
                rows->addWidget(PreferencesCloudUsageViews::warningRow(*stats.warning));
            break;
        }
    }
    auto* rows = PreferencesPaneLayout::addGroup(middle, L10n::CloudSettings::providerSection());
    for (const CloudSummaryRow& row : m_model.summaryRows())
        rows->addWidget(PreferencesPaneLayout::settingRow(row.icon, row.title, row.description, nullptr));
    auto* buttons = new QWidget;
    auto* line = new QHBoxLayout(buttons);
    line->setContentsMargins(0, 4, 0, 0);
    line->setSpacing(12);
    auto* edit = labelledButton(L10n::CloudSettings::edit(), u"pencil"_s, buttons);
    auto* import = labelledButton(L10n::Common::importAction(), u"square.and.arrow.down"_s, buttons);
    auto* exportButton = labelledButton(L10n::Common::exportAction(), u"square.and.arrow.up"_s, buttons);
    auto* reset = labelledButton(L10n::CloudSettings::reset(), u"arrow.counterclockwise"_s, buttons);
    edit->setObjectName(u"cloudSummaryEdit"_s);
    import->setObjectName(u"cloudSummaryImport"_s);
    exportButton->setObjectName(u"cloudSummaryExport"_s);
    reset->setObjectName(u"cloudSummaryReset"_s);
    setTextColour(reset, PreferencesPaneLayout::red());
    connect(edit, &QPushButton::clicked, model, &PreferencesCloudSettingsModel::handleEditTapped);
    connect(import, &QPushButton::clicked, model, &PreferencesCloudSettingsModel::handleImportTapped);
    connect(exportButton, &QPushButton::clicked, model, &PreferencesCloudSettingsModel::handleExportTapped);
    connect(reset, &QPushButton::clicked, model, &PreferencesCloudSettingsModel::requestReset);
    for (QPushButton* button : {edit, import, exportButton, reset})
        line->addWidget(button);
    line->addStretch(1);
    rows->addWidget(buttons);
}

void PreferencesCloudSettingsView::buildUploadsWindowSection()
{
    clear(m_uploads, nullptr);
    PreferencesCloudSettingsModel* model = &m_model;
    auto* rows = PreferencesPaneLayout::addGroup(m_uploads, L10n::CloudSettings::uploadsWindowSection());
    QList<std::pair<QString, CloudUploadFloatingPosition>> positions;
    for (const CloudUploadFloatingPositionInfo& info : kCloudUploadFloatingPositions)
        positions.append({displayName(info.position), info.position});
    auto* box = picker<CloudUploadFloatingPosition>(
        positions, m_model.uploadsWindowPosition(), [model](CloudUploadFloatingPosition p) { model->setUploadsWindowPosition(p); }, nullptr);
    box->setObjectName(u"cloudUploadsPositionPicker"_s);
    auto* frame = new QWidget;
    frame->setFixedWidth(140);
    auto* line = new QHBoxLayout(frame);
    line->setContentsMargins(0, 0, 0, 0);
    line->addStretch(1);
    line->addWidget(box);
    rows->addWidget(PreferencesPaneLayout::settingRow(u"rectangle.center.inset.filled"_s, L10n::CloudSettings::uploadsWindowPositionTitle(),
                                                      L10n::CloudSettings::uploadsWindowPositionDescription(), frame));
}
