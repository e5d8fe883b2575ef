#include "Services/Update/UpdaterManager.h"

#include "Common/Components/AppToastManager.h"
#include "Platform/Core/BuildInfo.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/InstallHealth/AppBundleIdentity.h"
#include "Shared/Localization/Texts/Menu.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

void presentUpdateDialog(const UpdateFeedItem& item)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(L10n::Menu::softwareUpdate());
    box.setText(L10n::Menu::updateAvailable(item.displayVersion));
    box.setInformativeText(L10n::Menu::updateAvailableDetail(BuildInfo::version()));
    QPushButton* open = box.addButton(L10n::Menu::openReleasePage(), QMessageBox::AcceptRole);
    box.addButton(L10n::Menu::updateLater(), QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() == open)
        QDesktopServices::openUrl(item.link);
}

} // namespace

QStringView toRaw(UpdateChannel channel)
{
    return channel == UpdateChannel::beta ? u"beta" : u"stable";
}

std::optional<UpdateChannel> updateChannelFromRaw(QStringView raw)
{
    if (raw == u"stable")
        return UpdateChannel::stable;
    if (raw == u"beta")
        return UpdateChannel::beta;
    return std::nullopt;
}

bool SoftwareUpdater::automaticallyChecksForUpdates() const
{
    return m_defaults.get(UpdateSettingKeys::checkAutomatically);
}

void SoftwareUpdater::setAutomaticallyChecksForUpdates(bool on)
{
    m_defaults.set(UpdateSettingKeys::checkAutomatically, on);
}

bool SoftwareUpdater::automaticallyDownloadsUpdates() const
{
    return m_defaults.get(UpdateSettingKeys::downloadAutomatically);
}

void SoftwareUpdater::setAutomaticallyDownloadsUpdates(bool on)
{
    m_defaults.set(UpdateSettingKeys::downloadAutomatically, on);
}

std::optional<QDateTime> SoftwareUpdater::lastUpdateCheckDate() const
{
    const QDateTime when = QDateTime::fromString(m_defaults.get(UpdateSettingKeys::lastCheckDate), Qt::ISODateWithMs);
    return when.isValid() ? std::optional(when) : std::nullopt;
}

void SoftwareUpdater::setLastUpdateCheckDate(const QDateTime& when)
{
    m_defaults.set(UpdateSettingKeys::lastCheckDate, when.toUTC().toString(Qt::ISODateWithMs));
}

UpdaterManager::UpdaterManager(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)), m_updater(m_deps.defaults)
{
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::update,
                      isUpdateEnabled() ? u"Updater started"_s : u"Updater not started (development build)"_s);
    if (!isUpdateEnabled())
        return;
    m_schedule = new QTimer(this);
    m_schedule->setInterval(std::chrono::hours(1));
    connect(m_schedule, &QTimer::timeout, this, &UpdaterManager::runScheduledCheckIfDue);
    m_schedule->start();
    QTimer::singleShot(std::chrono::minutes(1), this, &UpdaterManager::runScheduledCheckIfDue);
}

UpdaterManager::~UpdaterManager() = default;

UpdaterManager& UpdaterManager::shared()
{
    static auto* instance = new UpdaterManager({
        UserDefaults::shared(),
        DiagnosticLogger::shared(),
        Clock::system(),
        QUrl(BuildInfo::updateFeedUrl()),
        BuildInfo::version(),
        [] {
            const QString id = QGuiApplication::desktopFileName();
            return AppBundleIdentity::isProductionInstall(id.isEmpty() ? std::nullopt : std::optional(id),
                                                          QCoreApplication::applicationDirPath(), QDir::homePath(),
                                                          BuildInfo::installPrefix());
        },
        presentUpdateDialog,
        [](const QString& message) { QMessageBox::information(nullptr, L10n::Menu::softwareUpdate(), message); },
        [](const QString& notice) {
            AppToastManager::shared().show(notice, AppToastStyle::info, AppToastPosition::bottomCenter, 3.0,
                                           AppToastVariant::regular, AppToastIconMode::symbol);
        },
    });
    return *instance;
}

// The installed production copy with an https feed (a test may hand its own loopback server).
bool UpdaterManager::isUpdateEnabled() const
{
    return m_deps.isProductionBuild && m_deps.isProductionBuild() && m_deps.feedUrl.isValid()
           && !m_deps.feedUrl.isRelative();
}

UpdateChannel UpdaterManager::channel() const
{
    return updateChannelFromRaw(m_deps.defaults.stored(UpdateSettingKeys::channel).value_or(QString()))
        .value_or(UpdateChannel::stable);
}

QStringList UpdaterManager::allowedChannels() const
{
    const bool beta = channel() == UpdateChannel::beta;
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::update,
                      u"Allowed channels: "_s + (beta ? u"[beta]"_s : u"[] (stable)"_s));
    return beta ? QStringList{u"beta"_s} : QStringList{};
}

void UpdaterManager::checkForUpdates()
{
    if (!isUpdateEnabled()) {
        m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::update,
                          u"Check for updates skipped (development build)"_s);
        if (m_deps.presentNotice)
            m_deps.presentNotice(L10n::Menu::updatesNotChecked());
        return;
    }
    if (m_deps.presentNotice)
        m_deps.presentNotice(L10n::Menu::checkingForUpdates());
    startCheck(true);
}

bool UpdaterManager::isScheduledCheckDue() const
{
    if (!isUpdateEnabled() || !m_updater.automaticallyChecksForUpdates())
        return false;
    const std::optional<QDateTime> last = m_updater.lastUpdateCheckDate();
    return !last || last->secsTo(m_deps.clock.now()) >= scheduledCheckIntervalSeconds || *last > m_deps.clock.now();
}

void UpdaterManager::runScheduledCheckIfDue()
{
    if (isScheduledCheckDue())
        startCheck(false);
}

void UpdaterManager::startCheck(bool userInitiated)
{
    if (m_checking)
        return;
    m_checking = true;
    QNetworkRequest request(m_deps.feedUrl);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(30000);
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, userInitiated] {
        reply->deleteLater();
        m_checking = false;
        m_updater.setLastUpdateCheckDate(m_deps.clock.now());
        if (reply->error() != QNetworkReply::NoError)
            fail(reply->errorString(), int(reply->error()), u"QNetworkReply"_s, userInitiated);
        else
            handleFeed(reply->readAll(), userInitiated);
        emit checkFinished();
    });
}

void UpdaterManager::handleFeed(const QByteArray& document, bool userInitiated)
{
    const auto items = parseUpdateFeed(document);
    if (!items) {
        fail(items.error(), 1, u"UpdateFeed"_s, userInitiated);
        return;
    }
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::update,
                      u"Appcast loaded: %1 item(s)"_s.arg(items->size()));
    const std::optional<UpdateFeedItem> newer = newestUpdate(*items, m_deps.currentVersion, allowedChannels());
    if (!newer) {
        const QString reason = L10n::Menu::upToDate(m_deps.currentVersion);
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::update,
                          u"No update found: "_s + reason + u" [code=0, domain=UpdateFeed]"_s);
        if (userInitiated && m_deps.presentMessage)
            m_deps.presentMessage(reason);
        return;
    }
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::update,
                      u"Update available: v%1 (%2)"_s.arg(newer->displayVersion, newer->version));
    if (m_deps.presentUpdate)
        m_deps.presentUpdate(*newer);
}

void UpdaterManager::fail(const QString& description, int code, const QString& domain, bool userInitiated)
{
    m_deps.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::update,
                      u"Update aborted: %1 [code=%2, domain=%3, info={}]"_s.arg(description).arg(code).arg(domain));
    if (userInitiated && m_deps.presentMessage)
        m_deps.presentMessage(L10n::Menu::updateCheckFailed(description));
}
