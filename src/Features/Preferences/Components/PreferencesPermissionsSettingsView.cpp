#include "Features/Preferences/Components/PreferencesPermissionsSettingsView.h"

#include "Common/Components/ButtonSpinner.h"
#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Features/Preferences/Components/PreferencesPermissionsSettingsModel.h"
#include "Shared/Components/StatusBadge.h"
#include "Shared/Components/TitleLine.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/Onboarding.h"
#include "Shared/Localization/Texts/PermissionRow.h"
#include "Shared/Localization/Texts/Preferences.h"
#include "Shared/Localization/Texts/PreferencesPermissions.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
QColor tintColor(PreferencesPermissionsSettingsModel::Tint tint)
{
    return tint == PreferencesPermissionsSettingsModel::Tint::green ? PreferencesPaneLayout::green() : PreferencesPaneLayout::orange();
}

StatusBadge::Configuration statusOf(const PreferencesPermissionsSettingsModel::Row& row)
{
    return {.label = row.statusLabel, .systemImage = row.statusIcon, .tint = tintColor(row.statusTint)};
}
} // namespace

PreferencesPermissionsSettingsView::PreferencesPermissionsSettingsView(PreferencesPermissionsSettingsModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    using namespace PreferencesPaneLayout;
    auto* content = new QWidget;
    auto* form = new QVBoxLayout(content);
    form->setContentsMargins(20, 20, 20, 20);
    QVBoxLayout* section = addGroup(form, L10n::Preferences::permissionsTab());

    auto* intro = new QLabel(L10n::PreferencesPermissions::intro(), content);
    intro->setWordWrap(true);
    intro->setForegroundRole(QPalette::PlaceholderText);
    section->addWidget(intro);

    for (const auto& row : m_model.rows()) {
        RowWidgets widgets;
        widgets.status = new StatusBadge(statusOf(row), content);
        widgets.openSettings = new QPushButton(L10n::Common::openSettings(), content);
        // The status above the button where the row lacks the room for both side by side.
        auto* trailing = new TitleLine(widgets.status, widgets.openSettings, content, 8, Qt::AlignRight);
        const auto permission = row.permission;
        connect(widgets.openSettings, &QPushButton::clicked, &m_model, [this, permission] { m_model.openSettings(permission); });

        StatusBadge* required = nullptr;
        if (row.isRequired) {
            required = new StatusBadge(
                {.label = L10n::PermissionRow::required(), .systemImage = u"exclamationmark.circle.fill"_s, .tint = orange()}, content);
            required->setToolTip(L10n::PermissionRow::required());
        }
        QWidget* rowWidget = settingRow(row.icon, row.name, row.description, trailing, content, required);
        widgets.description = rowWidget->findChild<QLabel*>(u"settingRowDescription"_s);
        section->addWidget(rowWidget);
        m_rows.append(widgets);
    }

    m_health = new QWidget(content);
    m_healthLines = new QVBoxLayout(m_health);
    m_healthLines->setContentsMargins(0, 4, 0, 4);
    m_healthLines->setSpacing(6);
    section->addWidget(m_health);

    auto* refreshRow = new QHBoxLayout;
    refreshRow->setContentsMargins(0, 4, 0, 0);
    refreshRow->addStretch(1);
    m_refresh = new QPushButton(L10n::Onboarding::refreshStatus(), content);
    m_refresh->setObjectName(u"refreshStatus"_s);
    // A small spinner (16) in the symbol's place while the check runs.
    m_refreshSpinner = new ButtonSpinner(*m_refresh, 16, 14);
    refreshRow->addWidget(m_refresh);
    section->addLayout(refreshRow);
    form->addStretch(1);

    fillWithScrollingPage(this, content);

    connect(m_refresh, &QPushButton::clicked, &m_model, &PreferencesPermissionsSettingsModel::checkAllPermissions);
    connect(&m_model, &PreferencesPermissionsSettingsModel::changed, this, &PreferencesPermissionsSettingsView::refresh);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_model.applicationBecameActive();
    });
    refresh();
}

void PreferencesPermissionsSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        m_model.appear();
}

void PreferencesPermissionsSettingsView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_model.disappear();
}

void PreferencesPermissionsSettingsView::refresh()
{
    const auto rows = m_model.rows();
    for (int i = 0; i < rows.size() && i < m_rows.size(); ++i) {
        const auto& row = rows[i];
        m_rows[i].status->setConfiguration(statusOf(row));
        if (m_rows[i].description)
            m_rows[i].description->setText(row.description);
        m_rows[i].openSettings->setEnabled(row.canOpenSettings);
    }

    while (QLayoutItem* item = m_healthLines->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QStringList issues = m_model.installHealthIssues();
    m_health->setVisible(!issues.isEmpty());
    if (!issues.isEmpty()) {
        auto* title = new QLabel(L10n::Onboarding::buildIdentityNeedsAttention(), m_health);
        title->setStyleSheet(u"color: %1; font-weight: 600;"_s.arg(PreferencesPaneLayout::orange().name()));
        m_healthLines->addWidget(title);
        for (const QString& issue : issues) {
            auto* line = new QLabel(u"\u2022 "_s + issue, m_health);
            line->setTextFormat(Qt::PlainText);
            line->setWordWrap(true);
            line->setForegroundRole(QPalette::PlaceholderText);
            m_healthLines->addWidget(line);
        }
    }

    const bool checking = m_model.isChecking();
    m_refresh->setEnabled(!checking);
    m_refreshSpinner->setRunning(checking);
    if (!checking)
        m_refresh->setIcon(SymbolIcon::named(u"arrow.clockwise"_s));
}
