#include "Features/Preferences/Components/PreferencesAdvancedSettingsView.h"

#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Features/Preferences/Components/PreferencesSettingRowLayout.h"
#include "Features/Preferences/Models/PreferencesAdvancedSettingsModel.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Shared/Components/SettingRow.h"
#include "Shared/Components/StatusBadge.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/PreferencesAdvanced.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/TextColour.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
namespace Texts = L10n::PreferencesAdvanced;

namespace {

// The folder-access warning: a click anywhere on it starts the grant, like its button.
class ConfigAccessWarningRow final : public QWidget {
public:
    ConfigAccessWarningRow(const QString& description, std::function<void()> onGrant) : m_onGrant(std::move(onGrant))
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 4, 0, 4);
        layout->setSpacing(12);
        auto* icon = new QLabel;
        icon->setObjectName(u"configAccessWarningSymbol"_s);
        icon->setPixmap(tintedSymbol(u"exclamationmark.triangle.fill"_s, 18, PreferencesPaneLayout::orange(), devicePixelRatioF()));
        icon->setFixedWidth(24);
        icon->setAlignment(Qt::AlignCenter);
        layout->addWidget(icon);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(3);
        auto* title = new QLabel(Texts::configAccessWarningTitle());
        title->setTextFormat(Qt::PlainText);
        // The subheadline, semibold, over the caption in the secondary colour.
        QFont subheadline = title->font();
        subheadline.setPixelSize(11);
        subheadline.setWeight(QFont::DemiBold);
        title->setFont(subheadline);
        auto* detail = new QLabel(description);
        detail->setTextFormat(Qt::PlainText);
        detail->setWordWrap(true);
        detail->setFont(SettingRow::descriptionFont());
        detail->setForegroundRole(QPalette::PlaceholderText);
        texts->addWidget(title);
        texts->addWidget(detail);
        layout->addLayout(texts, 1);
        auto* button = new QPushButton(Texts::grantConfigAccessButton());
        button->setDefault(true);
        connect(button, &QPushButton::clicked, this, [this] { m_onGrant(); });
        layout->addWidget(button);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onGrant();
    }

private:
    std::function<void()> m_onGrant;
};

// A stepper without a text of its own: the value is shown beside it.
class LabelFreeStepper final : public QSpinBox {
public:
    LabelFreeStepper()
    {
        lineEdit()->hide();
        setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        setKeyboardTracking(false);
        setFixedWidth(sizeHint().width());
    }

    QSize sizeHint() const override
    {
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        option.rect = QRect(QPoint(), QSpinBox::sizeHint());
        const QRect up = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this);
        return {option.rect.width() - up.left() + up.width() / 4, QSpinBox::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    QString textFromValue(int) const override { return {}; }
};

QColor tintColour(AdvancedSyncBadge::Tint tint)
{
    switch (tint) {
    case AdvancedSyncBadge::Tint::green: return QColor(0x34, 0xC7, 0x59);
    case AdvancedSyncBadge::Tint::blue: return QColor(0x0A, 0x84, 0xFF);
    case AdvancedSyncBadge::Tint::orange: return QColor(0xFF, 0x9F, 0x0A);
    case AdvancedSyncBadge::Tint::red: return QColor(0xFF, 0x45, 0x3A);
    }
    return {};
}

} // namespace

std::optional<int> runPreferencesAlert(QWidget* parent, const AnnotateAlertRequest& alert)
{
    return QtAnnotateWindowDialogs::shared().runAlert(parent, alert).button;
}

std::optional<QString> choosePreferencesBackupToImport(const QString& title)
{
    const QString file = QFileDialog::getOpenFileName(nullptr, title, QString(), u"TOML (*.toml)"_s);
    return file.isEmpty() ? std::nullopt : std::optional(file);
}

std::optional<QString> choosePreferencesBackupExportFile(const QString& title, const QString& directory, const QString& name)
{
    // A folder not created yet: the panel opens at its nearest existing parent.
    QString start = directory;
    while (!start.isEmpty() && !QFileInfo(start).isDir() && QFileInfo(start).absolutePath() != start)
        start = QFileInfo(start).absolutePath();
    const QString file = QFileDialog::getSaveFileName(nullptr, title, QDir(start).filePath(name), u"TOML (*.toml)"_s);
    return file.isEmpty() ? std::nullopt : std::optional(file);
}

PreferencesAdvancedSettingsView::PreferencesAdvancedSettingsView(PreferencesAdvancedSettingsModel& model, PreferencesAlertPresenter alert,
                                                                 QWidget* parent)
    : QWidget(parent), m_model(model), m_alert(std::move(alert))
{
    auto* content = new QWidget;
    auto* form = new QVBoxLayout(content);
    form->setContentsMargins(20, 20, 20, 20);

    // Backup.
    QVBoxLayout* backup = PreferencesPaneLayout::addGroup(form, Texts::backupSection());
    m_warningRow = new ConfigAccessWarningRow(m_model.configAccessWarningDescription(), [this] { m_model.grantConfigAccess(); });
    backup->addWidget(m_warningRow);
    const auto button = [this](const QString& text, void (PreferencesAdvancedSettingsModel::*action)()) {
        auto* b = new QPushButton(text);
        // The model itself, not this lambda's `this`: GCC 12 reaches that through this lambda's
        // frame, gone by the time the button is clicked.
        connect(b, &QPushButton::clicked, this, [model = &m_model, action] { (model->*action)(); });
        m_backupButtons << b;
        return b;
    };
    auto* import = button(Texts::importButton(), &PreferencesAdvancedSettingsModel::importConfig);
    import->setDefault(true);
    backup->addWidget(makePreferencesSettingRow(u"square.and.arrow.down"_s, Texts::importTitle(), Texts::importDescription(), import));
    backup->addWidget(makePreferencesSettingRow(u"square.and.arrow.up"_s, Texts::exportTitle(), Texts::exportDescription(),
                                                button(Texts::exportButton(), &PreferencesAdvancedSettingsModel::exportConfig)));
    // Restoring the defaults replaces every setting: red, as the other panes' destructive buttons.
    QAbstractButton* restore = button(Texts::restoreDefaultsButton(), &PreferencesAdvancedSettingsModel::requestRestoreDefaults);
    restore->setObjectName(u"restoreDefaults"_s);
    setTextColour(restore, PreferencesPaneLayout::red());
    backup->addWidget(makePreferencesSettingRow(u"arrow.counterclockwise.circle"_s, Texts::restoreDefaultsTitle(),
                                                Texts::restoreDefaultsDescription(), restore));
    auto* status = new QWidget;
    auto* statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->setSpacing(10);
    m_badge = new StatusBadge({});
    statusLayout->addWidget(m_badge);
    m_syncNowButton = button(Texts::syncNowButton(), &PreferencesAdvancedSettingsModel::syncConfigNow);
    statusLayout->addWidget(m_syncNowButton);
    backup->addWidget(makePreferencesSettingRow(u"arrow.triangle.2.circlepath"_s, Texts::configSyncStatusTitle(),
                                                m_model.configSyncStatusDescription(), status, &m_syncDescription));
    auto* openRow = new QHBoxLayout;
    openRow->addStretch(1);
    auto* open = button(Texts::openConfigButton(), static_cast<void (PreferencesAdvancedSettingsModel::*)()>(&PreferencesAdvancedSettingsModel::openConfigFile));
    styleAsLink(static_cast<QPushButton*>(open));
    openRow->addWidget(open);
    backup->addLayout(openRow);

    // Integration.
    QVBoxLayout* integration = PreferencesPaneLayout::addGroup(form, Texts::integrationSection());
    m_urlScheme = new QCheckBox;
    connect(m_urlScheme, &QCheckBox::toggled, this, [this](bool on) { m_model.setUrlSchemeEnabled(on); });
    integration->addWidget(makePreferencesSettingRow(u"link"_s, Texts::urlSchemeTitle(), Texts::urlSchemeDescription(), m_urlScheme));

    // Diagnostics.
    QVBoxLayout* diagnostics = PreferencesPaneLayout::addGroup(form, Texts::diagnosticsSection());
    m_diagnostics = new QCheckBox;
    connect(m_diagnostics, &QCheckBox::toggled, this, [this](bool on) { m_model.setDiagnosticsEnabled(on); });
    diagnostics->addWidget(makePreferencesSettingRow(u"doc.text.magnifyingglass"_s, Texts::diagnosticLoggingTitle(),
                                                     Texts::diagnosticLoggingDescription(), m_diagnostics));
    auto* retention = new QWidget;
    retention->setFixedWidth(120);
    auto* retentionLayout = new QHBoxLayout(retention);
    retentionLayout->setContentsMargins(0, 0, 0, 0);
    retentionLayout->setSpacing(8);
    m_retentionValue = new QLabel;
    m_retentionValue->setObjectName(u"retentionValue"_s);
    m_retentionValue->setTextFormat(Qt::PlainText);
    m_retentionValue->setFixedWidth(36);
    m_retentionValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_retentionValue->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_retentionValue->setForegroundRole(QPalette::PlaceholderText);
    m_retention = new LabelFreeStepper;
    m_retention->setObjectName(u"retentionStepper"_s);
    m_retention->setRange(PreferencesAdvancedSettingsModel::minimumRetentionDays, PreferencesAdvancedSettingsModel::maximumRetentionDays);
    connect(m_retention, &QSpinBox::valueChanged, this, [this](int days) { m_model.setRetentionDays(days); });
    retentionLayout->addStretch(1);
    retentionLayout->addWidget(m_retentionValue);
    retentionLayout->addWidget(m_retention);
    diagnostics->addWidget(makePreferencesSettingRow(u"calendar.badge.clock"_s, Texts::logRetentionTitle(), m_model.retentionDescription(),
                                                     retention, &m_retentionDescription));
    auto* openFolder = new QPushButton(Texts::openFolderButton());
    connect(openFolder, &QPushButton::clicked, this, [this] { m_model.revealLogFolder(); });
    diagnostics->addWidget(makePreferencesSettingRow(u"folder"_s, Texts::logFilesTitle(), m_model.logSizeText(), openFolder, &m_logSize));
    form->addStretch(1);
    PreferencesPaneLayout::fillWithScrollingPage(this, content);

    connect(&m_model, &PreferencesAdvancedSettingsModel::changed, this, &PreferencesAdvancedSettingsView::refresh);
    connect(&m_model, &PreferencesAdvancedSettingsModel::restoreConfirmationRequested, this, &PreferencesAdvancedSettingsView::confirmRestore,
            Qt::QueuedConnection);
    connect(&m_model, &PreferencesAdvancedSettingsModel::configSyncConfirmationRequested, this,
            &PreferencesAdvancedSettingsView::confirmConfigSync, Qt::QueuedConnection);
    refresh();
}

void PreferencesAdvancedSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model.appear();
    refresh();
}

void PreferencesAdvancedSettingsView::refresh()
{
    const bool enabled = m_model.canUseBackupActions();
    m_warningRow->setVisible(m_model.needsConfigAccess());
    for (QAbstractButton* b : std::as_const(m_backupButtons)) {
        b->setEnabled(enabled && !(b == m_syncNowButton && m_model.isConfigSyncing()));
        b->setToolTip(m_model.disabledBackupActionHelp());
    }
    const AdvancedSyncBadge badge = m_model.configSyncBadge();
    m_badge->setConfiguration({.label = badge.label,
                               .systemImage = badge.symbol.isEmpty() ? std::nullopt : std::optional(badge.symbol),
                               .tint = tintColour(badge.tint),
                               .showsProgress = badge.showsProgress});
    m_syncDescription->setText(m_model.configSyncStatusDescription());
    const QSignalBlocker blockUrl(m_urlScheme), blockDiagnostics(m_diagnostics), blockRetention(m_retention);
    m_urlScheme->setChecked(m_model.urlSchemeEnabled());
    m_diagnostics->setChecked(m_model.diagnosticsEnabled());
    m_retention->setValue(m_model.retentionDays());
    m_retentionValue->setText(m_model.retentionValueText());
    m_retentionDescription->setText(m_model.retentionDescription());
    m_logSize->setText(m_model.logSizeText());
}

void PreferencesAdvancedSettingsView::confirmRestore()
{
    if (!m_model.isRestoreConfirmationPresented())
        return;
    const std::optional<int> answer = m_alert(window(), {.message = Texts::restoreDefaultsConfirmationTitle(),
                                                         .informativeText = Texts::restoreDefaultsConfirmationMessage(),
                                                         .buttons = {L10n::Common::cancel(), Texts::restoreDefaultsConfirmButton()},
                                                         .defaultButton = 1,
                                                         .escapeButton = 0,
                                                         .destructiveButton = 1});
    if (answer == 1)
        m_model.performRestoreDefaults();
    else
        m_model.cancelRestoreDefaults();
}

void PreferencesAdvancedSettingsView::confirmConfigSync()
{
    if (!m_model.isConfigSyncConfirmationPresented())
        return;
    const std::optional<int> answer =
        m_alert(window(), {.message = Texts::configSyncConfirmationTitle(),
                           .informativeText = Texts::configSyncConfirmationMessage(),
                           .buttons = {L10n::Common::cancel(), Texts::openExistingConfigButton(), Texts::syncConfigConfirmButton()},
                           .defaultButton = 1,
                           .escapeButton = 0,
                           .destructiveButton = 2});
    if (answer == 1)
        m_model.openPendingConfigWithoutSync();
    else if (answer == 2)
        m_model.syncPendingConfigAndOpen();
    else
        m_model.cancelPendingConfigSync();
}
