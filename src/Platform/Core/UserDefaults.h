#pragma once

#include "Platform/Core/Setting.h"

#include <QList>
#include <QObject>
#include <QReadWriteLock>
#include <QVariant>

#include <expected>
#include <functional>
#include <optional>
#include <utility>

class AppPaths;

// How loading the settings file went, for the application to tell the user.
enum class UserDefaultsLoadOutcome {
    intact,    // read as it was, or there was no file yet
    restored,  // the file could not be read; the kept copy of the last good file was
    lost,      // neither the file nor a kept copy could be read; the store started empty
};

struct UserDefaultsLoadReport {
    UserDefaultsLoadOutcome outcome = UserDefaultsLoadOutcome::intact;
    QString file;          // the settings file
    bool fileFound = false;  // a settings file was there when the store was loaded
    QString keptCopy;      // the copy of the last good settings file beside it
    QString movedAside;    // where the unreadable file now is; empty when it could not be moved
    QString problem;       // why the settings file could not be read
    QString keptCopyProblem;  // why the kept copy could not be read (lost only); "missing" when absent
    QString saveError;     // why the restored values could not be written back, if they could not
};

// A change that stayed in memory because the file could not be written.
struct UserDefaultsWriteFailure {
    QString key;
    QString reason;
};

// The settings store: typed values under text keys, a registered-defaults layer beneath them,
// persisted as JSON in one file that is replaced atomically on every change.
//
// Value kinds: Boolean, integer, floating point, text, data, array, map. A typed getter answers
// nothing when the key is absent or holds another kind (an integer also reads as a double).
// Safe to use from any thread; `changed` and `writeFailed` are emitted on the thread that made
// the change.
//
// Beside the file the store keeps the content it replaced last ("<file>.last-good"), so that a
// file damaged later can be recovered: a file that cannot be read is moved aside and the kept
// copy is read in its place (see loadReport()).
class UserDefaults : public QObject {
    Q_OBJECT
public:
    // Replaces the file at `path` with `contents` atomically, creating its folder; the reason on
    // failure.
    using FileWriter = std::function<std::expected<void, QString>(const QString& path, const QByteArray& contents)>;

    // `file` is the JSON file; an empty path keeps the store in memory only.
    explicit UserDefaults(QString file, QObject* parent = nullptr);
    UserDefaults(QString file, FileWriter writer, QObject* parent = nullptr);
    ~UserDefaults() override;

    static UserDefaults& shared();

    // Stored value, else registered default, else an invalid QVariant.
    QVariant value(const QString& key) const;
    std::optional<bool> boolValue(const QString& key) const;
    std::optional<qint64> integer(const QString& key) const;
    std::optional<double> doubleValue(const QString& key) const;
    std::optional<QString> string(const QString& key) const;
    std::optional<QByteArray> data(const QString& key) const;
    std::optional<QVariantList> array(const QString& key) const;
    // An array made only of texts; anything else (another kind, a non-text member) is none.
    std::optional<QStringList> stringArray(const QString& key) const;
    std::optional<QVariantMap> map(const QString& key) const;

    // A declared setting: its stored value when it holds the setting's kind, else the
    // declaration's default.
    template <class T> T get(const Setting<T>& setting) const;
    // The stored value of the setting's kind, if there is one (registered defaults do not count).
    template <class T> std::optional<T> stored(const Setting<T>& setting) const;
    template <class T> bool set(const Setting<T>& setting, const T& value) { return set(setting.name(), QVariant::fromValue(value)); }
    bool set(const Setting<QString>& setting, QStringView value) { return set(setting.name(), QVariant(value.toString())); }
    bool set(const Setting<QString>& setting, const char16_t* value) { return set(setting, QStringView(value)); }
    template <class T> void setWithDeferredWrite(const Setting<T>& setting, const T& value)
    {
        setWithDeferredWrite(setting.name(), QVariant::fromValue(value));
    }
    template <class T> bool remove(const Setting<T>& setting) { return remove(setting.name()); }
    template <class T> bool hasStoredValue(const Setting<T>& setting) const { return hasStoredValue(setting.name()); }
    // Registers the default of every setting in `settings` that has one.
    void registerDefaults(std::span<const AnySetting> settings);

    // True when the key is stored (registered defaults do not count).
    bool hasStoredValue(const QString& key) const;
    QStringList storedKeys() const;

    // Stores a value; an invalid QVariant removes the key. Kinds outside the seven are refused.
    // False also when the file could not be written: the value then holds in memory for this run
    // and `writeFailed` says why.
    bool set(const QString& key, const QVariant& value);
    // False when the file could not be written (the key is gone from memory all the same).
    bool remove(const QString& key);
    // Stores several values, in order, as set() stores each (an invalid QVariant removes its key),
    // with one write of the file for all of them. False when a value's kind is refused (the others
    // are stored) or the file could not be written: the changes then hold in memory for this run
    // and `writeFailed` says why for each changed key.
    bool setValues(const QList<std::pair<QString, QVariant>>& values);
    // Stores a value as set() does, but writes the file only once the windows have painted: after
    // the repaints already asked for and one 60 Hz frame more, one write for every change made
    // before it (so typing waits on no disk). A failure is told by `writeFailed`. The
    // write is also made by flushDeferredWrite(), before the application quits and when the store
    // goes; set() and remove() write it with theirs.
    void setWithDeferredWrite(const QString& key, const QVariant& value);
    void flushDeferredWrite();

    // Values answered for keys that are not stored. Never touches stored values.
    void registerDefaults(const QVariantMap& defaults);

    QString file() const { return m_file; }
    // The copy of the last good file; empty for a store in memory only.
    QString keptCopyFile() const;
    // Where a corrupt file was moved at load, if it was.
    QString quarantinedFile() const { return m_report.movedAside; }
    const UserDefaultsLoadReport& loadReport() const { return m_report; }
    // The first change of this run that could not be written, if any.
    std::optional<UserDefaultsWriteFailure> firstWriteFailure() const;

    // The real writer: writeFileAtomically() (temporary file, checked writes, fsync, rename).
    static std::expected<void, QString> writeAtomically(const QString& path, const QByteArray& contents);

protected:
    bool event(QEvent* event) override;

signals:
    // A stored or registered value of `key` changed (or was removed).
    void changed(const QString& key);
    // The change of `key` could not be written to the file; `reason` is the system's message.
    void writeFailed(const QString& key, const QString& reason);

private:
    struct FileIdentity {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        bool operator==(const FileIdentity&) const = default;
    };
    static std::optional<FileIdentity> identityOf(const QString& path);

    void load();
    std::expected<QVariantMap, QString> read(const QString& path) const;
    QString moveAside(const QString& path) const;
    std::expected<void, QString> persistLocked();
    void reportWriteFailure(const QString& key, const QString& reason);

    QString m_file;
    FileWriter m_writer;
    UserDefaultsLoadReport m_report;
    // Set while the file holds what the store last read or wrote; only then is it worth keeping.
    std::optional<FileIdentity> m_goodIdentity;
    // Why nothing may be written this run (an unreadable file that could not be moved aside).
    QString m_writesBlocked;
    std::optional<UserDefaultsWriteFailure> m_firstWriteFailure;
    // The last write failed: what memory holds is not all in the file.
    bool m_unsaved = false;
    // A deferred write is waiting (for its posted event, then its frame): the key it is for.
    QString m_deferredKey;
    bool m_deferredPosted = false;
    bool m_flushesAtQuit = false;
    mutable QReadWriteLock m_lock;
    QVariantMap m_values;
    QVariantMap m_registered;
};

template <class T>
std::optional<T> UserDefaults::stored(const Setting<T>& setting) const
{
    const QString key = setting.name();
    if (!hasStoredValue(key))
        return std::nullopt;
    if constexpr (std::is_same_v<T, bool>)
        return boolValue(key);
    else if constexpr (std::is_same_v<T, qint64>)
        return integer(key);
    else if constexpr (std::is_same_v<T, double>)
        return doubleValue(key);
    else if constexpr (std::is_same_v<T, QString>)
        return string(key);
    else if constexpr (std::is_same_v<T, QStringList>)
        return stringArray(key);
    else if constexpr (std::is_same_v<T, QByteArray>)
        return data(key);
    else if constexpr (std::is_same_v<T, QVariantMap>)
        return map(key);
    else
        return array(key);
}

template <class T>
T UserDefaults::get(const Setting<T>& setting) const
{
    const QString key = setting.name();
    std::optional<T> value;
    if constexpr (std::is_same_v<T, bool>)
        value = boolValue(key);
    else if constexpr (std::is_same_v<T, qint64>)
        value = integer(key);
    else if constexpr (std::is_same_v<T, double>)
        value = doubleValue(key);
    else if constexpr (std::is_same_v<T, QString>)
        value = string(key);
    else if constexpr (std::is_same_v<T, QStringList>)
        value = stringArray(key);
    else if constexpr (std::is_same_v<T, QByteArray>)
        value = data(key);
    else if constexpr (std::is_same_v<T, QVariantMap>)
        value = map(key);
    else
        value = array(key);
    return value ? std::move(*value) : setting.fallback();
}
