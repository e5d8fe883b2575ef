#include "Features/Preferences/Components/PreferencesGeneralSettingsView.h"

#include "Features/Preferences/Components/PreferencesGeneralSettingsModel.h"
#include "Features/Preferences/Components/PreferencesGeneralSettingsTable.h"
#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Shared/Localization/Texts/PreferencesGeneral.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
QCheckBox* makeSwitch(QWidget* parent, const QString& name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    return box;
}
} // namespace

PreferencesGeneralSettingsView::PreferencesGeneralSettingsView(PreferencesGeneralSettingsModel& model, QWidget* languageRow,
                                                               QWidget* appearancePicker, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    using namespace PreferencesPaneLayout;
    namespace T = L10n::PreferencesGeneral;

    auto* content = new QWidget;
    auto* form = new QVBoxLayout(content);
    form->setContentsMargins(20, 20, 20, 20);

    m_startAtLogin = makeSwitch(content, u"startAtLogin"_s);
    m_playSounds = makeSwitch(content, GeneralSettingKeys::playSounds.name());
    m_menuBarIcon = makeSwitch(content, GeneralSettingKeys::showMenuBarIcon.name());
    m_checkAutomatically = makeSwitch(content, u"checkAutomatically"_s);
    m_downloadAutomatically = makeSwitch(content, u"downloadAutomatically"_s);

    QVBoxLayout* startup = addGroup(form, T::startupSection());
    startup->addWidget(settingRow(u"power.circle"_s, T::startAtLoginTitle(), T::startAtLoginDescription(), m_startAtLogin));
    startup->addWidget(settingRow(u"speaker.wave.2"_s, T::playSoundsTitle(), T::playSoundsDescription(), m_playSounds));
    startup->addWidget(settingRow(u"menubar.rectangle"_s, T::menuBarIconTitle(), T::menuBarIconDescription(), m_menuBarIcon));

    QVBoxLayout* appearance = addGroup(form, T::appearanceSection());
    if (languageRow)
        appearance->addWidget(languageRow);
    // Until the window gives the picker, the theme row holds an empty slot.
    auto* picker = appearancePicker ? appearancePicker : new QWidget;
    picker->setObjectName(u"appearancePicker"_s);
    appearance->addWidget(settingRow(u"circle.lefthalf.filled"_s, T::themeTitle(), T::themeDescription(), picker));

    QVBoxLayout* storage = addGroup(form, T::storageSection());
    auto* choose = new QPushButton(T::chooseButton(), content);
    choose->setObjectName(u"chooseSaveLocation"_s);
    QWidget* saveRow = settingRow(u"folder.fill"_s, T::saveLocationTitle(), u" "_s, choose);
    m_saveLocation = saveRow->findChild<QLabel*>(u"settingRowDescription"_s);
    storage->addWidget(saveRow);

    QVBoxLayout* updates = addGroup(form, T::updatesSection());
    updates->addWidget(settingRow(u"arrow.triangle.2.circlepath"_s, T::checkAutomaticallyTitle(), T::checkAutomaticallyDescription(),
                                  m_checkAutomatically));
    updates->addWidget(settingRow(u"arrow.down.circle"_s, T::downloadAutomaticallyTitle(), T::downloadAutomaticallyDescription(),
                                  m_downloadAutomatically));
    m_lastChecked = new QLabel(content);
    m_lastChecked->setObjectName(u"lastChecked"_s);
    m_lastChecked->setForegroundRole(QPalette::PlaceholderText);
    updates->addWidget(settingRow(u"clock"_s, T::lastCheckedTitle(), QString(), m_lastChecked));

    QVBoxLayout* help = addGroup(form, T::helpSection());
    auto* restart = new QPushButton(T::restartButton(), content);
    restart->setObjectName(u"restartOnboarding"_s);
    help->addWidget(settingRow(u"arrow.counterclockwise.circle"_s, T::restartOnboardingTitle(), T::restartOnboardingDescription(),
                               restart));
    form->addStretch(1);

    fillWithScrollingPage(this, content);

    connect(m_startAtLogin, &QCheckBox::toggled, &m_model, &PreferencesGeneralSettingsModel::setStartAtLogin);
    connect(m_playSounds, &QCheckBox::toggled, &m_model, &PreferencesGeneralSettingsModel::setPlaySounds);
    connect(m_menuBarIcon, &QCheckBox::toggled, &m_model, &PreferencesGeneralSettingsModel::setShowMenuBarIcon);
    connect(m_checkAutomatically, &QCheckBox::toggled, &m_model, &PreferencesGeneralSettingsModel::setChecksAutomatically);
    connect(m_downloadAutomatically, &QCheckBox::toggled, &m_model, &PreferencesGeneralSettingsModel::setDownloadsAutomatically);
    connect(choose, &QPushButton::clicked, &m_model, &PreferencesGeneralSettingsModel::chooseExportLocation);
    connect(restart, &QPushButton::clicked, &m_model, &PreferencesGeneralSettingsModel::restartOnboarding);
    connect(&m_model, &PreferencesGeneralSettingsModel::changed, this, &PreferencesGeneralSettingsView::refresh);
    // The time since the last check is relative: it is read again every second while the pane lives.
    auto* ticker = new QTimer(this);
    ticker->setObjectName(u"relativeTimeTicker"_s);
    ticker->setInterval(1000);
    connect(ticker, &QTimer::timeout, this, [this] { m_lastChecked->setText(m_model.lastCheckedText()); });
    ticker->start();
    refresh();
}

void PreferencesGeneralSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        m_model.appear();
}

void PreferencesGeneralSettingsView::refresh()
{
    const auto set = [](QCheckBox* box, bool on) {
        const QSignalBlocker blocker(box);
        box->setChecked(on);
    };
    set(m_startAtLogin, m_model.startAtLogin());
    set(m_playSounds, m_model.playSounds());
    set(m_menuBarIcon, m_model.showMenuBarIcon());
    set(m_checkAutomatically, m_model.checksAutomatically());
    set(m_downloadAutomatically, m_model.downloadsAutomatically());
    if (m_saveLocation)
        m_saveLocation->setText(m_model.exportLocationDisplay());
    m_lastChecked->setText(m_model.lastCheckedText());
}
