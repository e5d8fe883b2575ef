#pragma once

#include <QObject>
#include <QReadWriteLock>
#include <QVariant>

#include <optional>

class AppPaths;

// The settings store: typed values under text keys, a registered-defaults layer beneath them,
// persisted as JSON in one file that is replaced atomically on every change.
//
// Value kinds: Boolean, integer, floating point, text, data, array, map. A typed getter answers
// nothing when the key is absent or holds another kind (an integer also reads as a double).
// Safe to use from any thread; `changed` is emitted on the thread that made the change.
class UserDefaults : public QObject {
    Q_OBJECT
public:
    // `file` is the JSON file; an empty path keeps the store in memory only.
    explicit UserDefaults(QString file, QObject* parent = nullptr);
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

    // True when the key is stored (registered defaults do not count).
    bool hasStoredValue(const QString& key) const;
    QStringList storedKeys() const;

    // Stores a value; an invalid QVariant removes the key. Kinds outside the seven are refused.
    bool set(const QString& key, const QVariant& value);
    void remove(const QString& key);

    // Values answered for keys that are not stored. Never touches stored values.
    void registerDefaults(const QVariantMap& defaults);

    QString file() const { return m_file; }
    // Where a corrupt file was moved at load, if it was.
    QString quarantinedFile() const { return m_quarantined; }

signals:
    // A stored or registered value of `key` changed (or was removed).
    void changed(const QString& key);

private:
    void load();
    bool persistLocked() const;

    QString m_file;
    QString m_quarantined;
    mutable QReadWriteLock m_lock;
    QVariantMap m_values;
    QVariantMap m_registered;
};
