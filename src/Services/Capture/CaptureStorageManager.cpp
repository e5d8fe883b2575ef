#include "Services/Capture/CaptureStorageManager.h"

#include "Platform/Core/AppPaths.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/CaptureStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <filesystem>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcCaptureStorage, "dezavovuru.CaptureStorageManager")

namespace fs = std::filesystem;

fs::path fsPath(const QString& path) { return fs::path(QFile::encodeName(path).toStdString()); }

bool itemExists(const QString& path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(fsPath(path), ec));
}

// Runs on a worker thread.
qint64 sizeOfFiles(const QString& folder)
{
    qint64 total = 0;
    std::error_code ec;
    fs::recursive_directory_iterator it(fsPath(folder), fs::directory_options::skip_permission_denied, ec);
    if (ec)
        return 0;
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            break;
        std::error_code statError;
        const fs::file_status status = it->symlink_status(statError);
        if (it->path().filename().string().starts_with('.')) {
            if (!statError && fs::is_directory(status))
                it.disable_recursion_pending();
            continue;
        }
        if (statError || !fs::is_regular_file(status))
            continue;
        const std::uintmax_t size = it->file_size(statError);
        if (!statError)
            total += qint64(size);
    }
    return total;
}

// The number with at most `decimals` fraction digits, trailing zeros dropped.
QString number(double value, int decimals)
{
    const QLocale locale;
    QString text = locale.toString(value, 'f', decimals);
    if (decimals > 0) {
        const QString point = locale.decimalPoint();
        while (text.endsWith(locale.zeroDigit()))
            text.chop(locale.zeroDigit().size());
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

} // namespace

CaptureStorageManager::CaptureStorageManager(QString applicationSupport, DiagnosticLogger& logger)
    : m_applicationSupport(std::move(applicationSupport)), m_logger(logger)
{
}

CaptureStorageManager& CaptureStorageManager::shared()
{
    static CaptureStorageManager manager(AppPaths::shared().applicationSupport(), DiagnosticLogger::shared());
    return manager;
}

std::optional<QString> CaptureStorageManager::capturesDirectoryURL() const
{
    if (m_applicationSupport.isEmpty())
        return std::nullopt;
    return QDir::cleanPath(m_applicationSupport + u'/' + capturesFolderName);
}

std::optional<QString> CaptureStorageManager::ensureCapturesDirectory() const
{
    const std::optional<QString> folder = capturesDirectoryURL();
    if (!folder) {
        m_logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::fileAccess,
                     u"Captures directory unavailable; Application Support URL missing"_s);
        return std::nullopt;
    }
    if (itemExists(*folder))
        return folder;
    std::error_code ec;
    fs::create_directories(fsPath(*folder), ec);
    if (ec) {
        qCCritical(lcCaptureStorage, "Failed to create captures directory: %s", ec.message().c_str());
        m_logger.logError(DiagnosticLogCategory::fileAccess, ec, u"Captures directory creation failed"_s);
        return std::nullopt;
    }
    qCInfo(lcCaptureStorage, "Created captures directory at %s", qUtf8Printable(*folder));
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::fileAccess, u"Captures directory created"_s,
                 {{u"directory"_s, QFileInfo(*folder).fileName()}});
    return folder;
}

QFuture<qint64> CaptureStorageManager::calculateCacheSize() const
{
    const std::optional<QString> folder = capturesDirectoryURL();
    if (!folder || !itemExists(*folder))
        return QtFuture::makeReadyFuture(qint64(0));
    return QtConcurrent::run([folder = *folder] { return sizeOfFiles(folder); });
}

QString CaptureStorageManager::formattedSize(qint64 bytes)
{
    if (bytes == 0)
        return L10n::CaptureStorage::empty();
    const QString sign = bytes < 0 ? u"-"_s : QString();
    const double count = std::fabs(double(bytes));
    if (count < 1000)
        return sign + QLocale().toString(qint64(count)) + (count == 1 ? u" byte"_s : u" bytes"_s);
    // The unit the rounded value fits in: KB whole, MB to one decimal, GB to two.
    const struct {
        const char* unit;
        double scale;
        int decimals;
    } units[] = {{"KB", 1e3, 0}, {"MB", 1e6, 1}, {"GB", 1e9, 2}};
    for (const auto& u : units) {
        const double value = count / u.scale;
        const double step = std::pow(10.0, u.decimals);
        const double rounded = std::round(value * step) / step;
        if (rounded < 1000 || u.scale == 1e9)
            return sign + number(rounded, u.decimals) + u' ' + QLatin1StringView(u.unit);
    }
    return {};
}
