#include "Platform/Core/UserDefaults.h"

#include "Platform/Core/AppPaths.h"
#include "Platform/Core/AtomicFileWriter.h"
#include "Platform/Core/PostAfterRepaints.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcDefaults, "dezavovuru.defaults")

namespace {

// Each value is stored as a one-member object whose name is its kind, so kinds survive the
// round trip through JSON (an integer stays an integer, data stays data).
enum class Kind { invalid, boolean, integer, real, text, data, array, map };

Kind kindOf(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool: return Kind::boolean;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong: return Kind::integer;
    case QMetaType::Double:
    case QMetaType::Float: return Kind::real;
    case QMetaType::QString: return Kind::text;
    case QMetaType::QByteArray: return Kind::data;
    case QMetaType::QVariantList:
    case QMetaType::QStringList: return Kind::array;
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: return Kind::map;
    default: return Kind::invalid;
    }
}

// Normalises a value to the store's canonical representation; nullopt for unsupported kinds.
std::optional<QVariant> canonical(const QVariant& v)
{
    switch (kindOf(v)) {
    case Kind::invalid: return std::nullopt;
    case Kind::boolean: return QVariant(v.toBool());
    case Kind::integer: return QVariant(v.toLongLong());
    case Kind::real: return QVariant(v.toDouble());
    case Kind::text: return QVariant(v.toString());
    case Kind::data: return QVariant(v.toByteArray());
    case Kind::array: {
        QVariantList out;
        for (const QVariant& item : v.toList()) {
            auto c = canonical(item);
            if (!c)
                return std::nullopt;
            out.append(*c);
        }
        return QVariant(out);
    }
    case Kind::map: {
        QVariantMap out;
        const QVariantMap in = v.toMap();
        for (auto it = in.begin(); it != in.end(); ++it) {
            auto c = canonical(it.value());
            if (!c)
                return std::nullopt;
            out.insert(it.key(), *c);
        }
        return QVariant(out);
    }
    }
    return std::nullopt;
}

// `value` in the store's representation under `key`; nullopt, with a warning, for a kind the
// store cannot hold.
std::optional<QVariant> storable(const QString& key, const QVariant& value)
{
    auto c = canonical(value);
    if (!c)
        qCWarning(lcDefaults) << "Refusing to store a value of unsupported kind" << value.typeName() << "under" << key;
    return c;
}

// Whether `values` holds `stored` under `key` already. QVariant's == converts between kinds
// ("false" == false): the kind is compared as well.
bool holds(const QVariantMap& values, const QString& key, const QVariant& stored)
{
    const auto it = values.constFind(key);
    return it != values.constEnd() && it->typeId() == stored.typeId() && *it == stored;
}

QJsonValue encode(const QVariant& v)
{
    QJsonObject o;
    switch (kindOf(v)) {
    case Kind::boolean: o[u"bool"_s] = v.toBool(); break;
    case Kind::integer: o[u"int"_s] = v.toLongLong(); break;
    case Kind::real: o[u"double"_s] = v.toDouble(); break;
    case Kind::text: o[u"string"_s] = v.toString(); break;
    case Kind::data: o[u"data"_s] = QString::fromLatin1(v.toByteArray().toBase64()); break;
    case Kind::array: {
        QJsonArray a;
        for (const QVariant& item : v.toList())
            a.append(encode(item));
        o[u"array"_s] = a;
        break;
    }
    case Kind::map: {
        QJsonObject m;
        const QVariantMap in = v.toMap();
        for (auto it = in.begin(); it != in.end(); ++it)
            m[it.key()] = encode(it.value());
        o[u"map"_s] = m;
        break;
    }
    case Kind::invalid: break;
    }
    return o;
}

std::optional<QVariant> decode(const QJsonValue& j)
{
    if (!j.isObject() || j.toObject().size() != 1)
        return std::nullopt;
    const QJsonObject o = j.toObject();
    const QString kind = o.begin().key();
    const QJsonValue v = o.begin().value();
    if (kind == u"bool" && v.isBool())
        return QVariant(v.toBool());
    if (kind == u"int" && v.isDouble())
        return QVariant(v.toInteger());
    if (kind == u"double" && v.isDouble())
        return QVariant(v.toDouble());
    if (kind == u"string" && v.isString())
        return QVariant(v.toString());
    if (kind == u"data" && v.isString())
        return QVariant(QByteArray::fromBase64(v.toString().toLatin1()));
    if (kind == u"array" && v.isArray()) {
        QVariantList out;
        for (const QJsonValue& item : v.toArray()) {
            auto d = decode(item);
            if (!d)
                return std::nullopt;
            out.append(*d);
        }
        return QVariant(out);
    }
    if (kind == u"map" && v.isObject()) {
        QVariantMap out;
        const QJsonObject m = v.toObject();
        for (auto it = m.begin(); it != m.end(); ++it) {
            auto d = decode(it.value());
            if (!d)
                return std::nullopt;
            out.insert(it.key(), *d);
        }
        return QVariant(out);
    }
    return std::nullopt;
}

constexpr int kFormatVersion = 1;

} // namespace

UserDefaults::UserDefaults(QString file, QObject* parent) : UserDefaults(std::move(file), &UserDefaults::writeAtomically, parent)
{
}

UserDefaults::UserDefaults(QString file, FileWriter writer, QObject* parent)
    : QObject(parent), m_file(std::move(file)), m_writer(std::move(writer))
{
    load();
}

UserDefaults::~UserDefaults()
{
    flushDeferredWrite();
}

UserDefaults& UserDefaults::shared()
{
    static UserDefaults* defaults = new UserDefaults(AppPaths::shared().userDefaultsFile());
    return *defaults;
}

QString UserDefaults::keptCopyFile() const
{
    return m_file.isEmpty() ? QString() : m_file + u".last-good"_s;
}

std::optional<UserDefaultsWriteFailure> UserDefaults::firstWriteFailure() const
{
    QReadLocker lock(&m_lock);
    return m_firstWriteFailure;
}

std::expected<void, QString> UserDefaults::writeAtomically(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (auto written = writeFileAtomically(path, contents); !written)
        return std::unexpected(written.error().description());
    return {};
}

std::optional<UserDefaults::FileIdentity> UserDefaults::identityOf(const QString& path)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileIdentity{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                        qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

std::expected<QVariantMap, QString> UserDefaults::read(const QString& path) const
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::unexpected(f.errorString());
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError)
        return std::unexpected(err.errorString());
    const QJsonObject root = doc.object();
    if (!doc.isObject() || root.value(u"format"_s).toInt() != kFormatVersion || !root.value(u"values"_s).isObject())
        return std::unexpected(u"not a settings file"_s);
    QVariantMap out;
    const QJsonObject values = root.value(u"values"_s).toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (auto v = decode(it.value()))
            out.insert(it.key(), *v);
        else
            qCWarning(lcDefaults) << "Dropping unreadable value of" << it.key() << "in" << path;
    }
    return out;
}

QString UserDefaults::moveAside(const QString& path) const
{
    const QString aside = path + u".corrupt-"_s + QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    return QFile::rename(path, aside) ? aside : QString();  // never over an existing file
}

void UserDefaults::load()
{
    m_report.file = m_file;
    if (m_file.isEmpty())
        return;
    m_report.keptCopy = keptCopyFile();
    if (!QFileInfo::exists(m_file))
        return;
    m_report.fileFound = true;

    auto values = read(m_file);
    if (values) {
        m_values = std::move(*values);
        m_goodIdentity = identityOf(m_file);
        return;
    }

    // Keep the unreadable file for the user, then fall back on the kept copy.
    m_report.problem = values.error();
    m_report.movedAside = moveAside(m_file);
    if (m_report.movedAside.isEmpty()) {
        // Could not move it: keep it untouched and do not write over it this run.
        m_writesBlocked = u"the unreadable settings file could not be moved aside"_s;
        qCWarning(lcDefaults) << "Settings file unreadable (" << m_report.problem << ") and could not be moved; changes stay in memory";
    } else {
        qCWarning(lcDefaults) << "Settings file unreadable (" << m_report.problem << "), moved to" << m_report.movedAside;
    }

    m_report.outcome = UserDefaultsLoadOutcome::lost;
    if (!QFileInfo::exists(m_report.keptCopy)) {
        m_report.keptCopyProblem = u"missing"_s;
        return;
    }
    auto kept = read(m_report.keptCopy);
    if (!kept) {
        m_report.keptCopyProblem = kept.error();
        const QString keptAside = moveAside(m_report.keptCopy);
        qCWarning(lcDefaults) << "Kept settings copy unreadable too (" << kept.error() << ")" << (keptAside.isEmpty() ? u"and left in place"_s : u"moved to "_s + keptAside);
        return;
    }
    m_report.outcome = UserDefaultsLoadOutcome::restored;
    m_values = std::move(*kept);
    qCWarning(lcDefaults) << "Settings restored from" << m_report.keptCopy;
    if (auto saved = persistLocked(); !saved)
        m_report.saveError = saved.error();
}

std::expected<void, QString> UserDefaults::persistLocked()
{
    if (m_file.isEmpty())
        return {};
    if (!m_writesBlocked.isEmpty()) {
        m_unsaved = true;
        return std::unexpected(m_writesBlocked);
    }

    QJsonObject values;
    for (auto it = m_values.begin(); it != m_values.end(); ++it)
        values[it.key()] = encode(it.value());
    QJsonObject root;
    root[u"format"_s] = kFormatVersion;
    root[u"values"_s] = values;
    const QByteArray contents = QJsonDocument(root).toJson(QJsonDocument::Indented);

    // The file about to be replaced becomes the kept copy, but only once the new one is in place,
    // and only while it still holds what this store read or wrote (not a file someone else broke).
    const QString kept = keptCopyFile();
    const QByteArray pending = QFile::encodeName(kept + u".new"_s);
    bool linked = false;
    std::optional<QByteArray> previous;
    if (m_goodIdentity && identityOf(m_file) == m_goodIdentity) {
        ::unlink(pending.constData());
        linked = ::linkat(AT_FDCWD, QFile::encodeName(m_file).constData(), AT_FDCWD, pending.constData(), AT_SYMLINK_FOLLOW) == 0;
        if (!linked) {
            // A file system without hard links: keep a copy of the bytes instead.
            QFile f(m_file);
            if (f.open(QIODevice::ReadOnly))
                previous = f.readAll();
        }
    }

    auto written = m_writer(m_file, contents);
    if (!written) {
        if (linked)
            ::unlink(pending.constData());
        if (m_goodIdentity && identityOf(m_file) != m_goodIdentity)
            m_goodIdentity.reset();
        m_unsaved = true;
        qCWarning(lcDefaults) << "Could not write settings file" << m_file << written.error();
        return written;
    }
    m_unsaved = false;
    m_goodIdentity = identityOf(m_file);
    if (linked) {
        if (::rename(pending.constData(), QFile::encodeName(kept).constData()) != 0) {
            qCWarning(lcDefaults) << "Could not keep the previous settings file as" << kept << strerror(errno);
            ::unlink(pending.constData());
        }
    } else if (previous) {
        if (auto copied = m_writer(kept, *previous); !copied)
            qCWarning(lcDefaults) << "Could not keep the previous settings file as" << kept << copied.error();
    }
    return {};
}

void UserDefaults::reportWriteFailure(const QString& key, const QString& reason)
{
    {
        QWriteLocker lock(&m_lock);
        if (!m_firstWriteFailure)
            m_firstWriteFailure = UserDefaultsWriteFailure{key, reason};
    }
    emit writeFailed(key, reason);
}

QVariant UserDefaults::value(const QString& key) const
{
    QReadLocker lock(&m_lock);
    auto it = m_values.constFind(key);
    if (it != m_values.constEnd())
        return *it;
    return m_registered.value(key);
}

std::optional<bool> UserDefaults::boolValue(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::Bool)
        return std::nullopt;
    return v.toBool();
}

std::optional<qint64> UserDefaults::integer(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::LongLong)
        return std::nullopt;
    return v.toLongLong();
}

std::optional<double> UserDefaults::doubleValue(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::Double && v.typeId() != QMetaType::LongLong)
        return std::nullopt;
    return v.toDouble();
}

std::optional<QString> UserDefaults::string(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

std::optional<QByteArray> UserDefaults::data(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return v.toByteArray();
}

std::optional<QVariantList> UserDefaults::array(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    return v.toList();
}

std::optional<QStringList> UserDefaults::stringArray(const QString& key) const
{
    const std::optional<QVariantList> values = array(key);
    if (!values)
        return std::nullopt;
    QStringList strings;
    strings.reserve(values->size());
    for (const QVariant& item : *values) {
        if (item.typeId() != QMetaType::QString)
            return std::nullopt;
        strings.append(item.toString());
    }
    return strings;
}

std::optional<QVariantMap> UserDefaults::map(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return v.toMap();
}

bool UserDefaults::hasStoredValue(const QString& key) const
{
    QReadLocker lock(&m_lock);
    return m_values.contains(key);
}

QStringList UserDefaults::storedKeys() const
{
    QReadLocker lock(&m_lock);
    return m_values.keys();
}

bool UserDefaults::set(const QString& key, const QVariant& value)
{
    if (!value.isValid())
        return remove(key);
    const auto c = storable(key, value);
    if (!c) {
        return false;
    }
    std::expected<void, QString> saved;
    bool changedValue = false;
    {
        QWriteLocker lock(&m_lock);
        const bool same = holds(m_values, key, *c);
        if (same && !m_unsaved)
            return true;
        if (!same) {
            m_values.insert(key, *c);
            changedValue = true;
        }
        // An unchanged value is written again while an earlier change is still unsaved.
        saved = persistLocked();
    }
    if (changedValue)
        emit changed(key);
    if (!saved) {
        reportWriteFailure(key, saved.error());
        return false;
    }
    return true;
}

namespace {
const QEvent::Type kDeferredWriteEvent = QEvent::Type(QEvent::registerEventType());
constexpr std::chrono::milliseconds kDeferredWriteDelay(16);
} // namespace

void UserDefaults::setWithDeferredWrite(const QString& key, const QVariant& value)
{
    if (!value.isValid()) {
        remove(key);
        return;
    }
    const auto c = storable(key, value);
    if (!c) {
        return;
    }
    bool changedValue = false;
    bool post = false;
    {
        QWriteLocker lock(&m_lock);
        const bool same = holds(m_values, key, *c);
        if (!same) {
            m_values.insert(key, *c);
            changedValue = true;
            m_unsaved = true;
        }
        if (m_unsaved) {
            m_deferredKey = key;
            post = !std::exchange(m_deferredPosted, true);
        }
    }
    if (post) {
        postAfterRepaints(this, new QEvent(kDeferredWriteEvent));
        if (!m_flushesAtQuit && QCoreApplication::instance()) {
            m_flushesAtQuit = true;
            connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &UserDefaults::flushDeferredWrite);
        }
    }
    if (changedValue)
        emit changed(key);
}

void UserDefaults::flushDeferredWrite()
{
    QString key;
    std::expected<void, QString> saved;
    {
        QWriteLocker lock(&m_lock);
        m_deferredPosted = false;
        if (m_deferredKey.isEmpty())
            return;
        key = std::exchange(m_deferredKey, QString());
        if (!m_unsaved)
            return;
        saved = persistLocked();
    }
    if (!saved)
        reportWriteFailure(key, saved.error());
}

bool UserDefaults::event(QEvent* event)
{
    if (event->type() == kDeferredWriteEvent) {
        // The repaints asked for before it are done. The write waits one more frame, so the X
        // server and the compositor put them on screen without sharing the CPU with the disk.
        QTimer::singleShot(kDeferredWriteDelay, Qt::PreciseTimer, this, &UserDefaults::flushDeferredWrite);
        return true;
    }
    return QObject::event(event);
}

bool UserDefaults::remove(const QString& key)
{
    std::expected<void, QString> saved;
    {
        QWriteLocker lock(&m_lock);
        if (m_values.remove(key) == 0)
            return true;
        saved = persistLocked();
    }
    emit changed(key);
    if (!saved) {
        reportWriteFailure(key, saved.error());
        return false;
    }
    return true;
}

bool UserDefaults::setValues(const QList<std::pair<QString, QVariant>>& values)
{
    if (values.isEmpty())
        return true;
    bool refused = false;
    QStringList changedKeys;
    std::expected<void, QString> saved;
    {
        QWriteLocker lock(&m_lock);
        for (const auto& [key, value] : values) {
            if (!value.isValid()) {
                if (m_values.remove(key) > 0)
                    changedKeys.append(key);
                continue;
            }
            const auto c = storable(key, value);
            if (!c) {
                refused = true;
                continue;
            }
            if (holds(m_values, key, *c))
                continue;
            m_values.insert(key, *c);
            changedKeys.append(key);
        }
        // As set(): nothing new and nothing unsaved writes nothing.
        if (changedKeys.isEmpty() && !m_unsaved)
            return !refused;
        saved = persistLocked();
    }
    changedKeys.removeDuplicates();
    for (const QString& key : std::as_const(changedKeys))
        emit changed(key);
    if (!saved) {
        // Nothing new: the earlier unsaved change failed again, told with the first key given.
        if (changedKeys.isEmpty())
            changedKeys.append(values.first().first);
        for (const QString& key : std::as_const(changedKeys))
            reportWriteFailure(key, saved.error());
        return false;
    }
    return !refused;
}

void UserDefaults::registerDefaults(std::span<const AnySetting> settings)
{
    QVariantMap map;
    for (const AnySetting& setting : settings) {
        QVariant value = settingDefault(setting);
        if (value.isValid())
            map.insert(settingKey(setting).toString(), std::move(value));
    }
    registerDefaults(map);
}

void UserDefaults::registerDefaults(const QVariantMap& defaults)
{
    QStringList touched;
    {
        QWriteLocker lock(&m_lock);
        for (auto it = defaults.begin(); it != defaults.end(); ++it) {
            auto c = canonical(it.value());
            if (!c) {
                qCWarning(lcDefaults) << "Ignoring registered default of unsupported kind under" << it.key();
                continue;
            }
            const QVariant previous = m_registered.value(it.key());
            if (previous.typeId() == c->typeId() && previous == *c)
                continue;
            m_registered.insert(it.key(), *c);
            if (!m_values.contains(it.key()))
                touched.append(it.key());
        }
    }
    for (const QString& key : touched)
        emit changed(key);
}
