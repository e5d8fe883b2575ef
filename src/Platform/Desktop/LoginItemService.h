#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <expected>
#include <optional>

// Whether this copy of the program starts at login.
enum class LoginItemStatus {
    notRegistered,  // no entry, a hidden one, or one that starts another copy
    enabled,        // an entry that starts this copy
    notFound,       // this copy cannot be named, so no entry can start it
};

struct LoginItemError {
    enum class Code { programUnknown = 1, writeFailed = 2, removeFailed = 3 };
    Code code = Code::writeFailed;
    QString path;    // the entry file
    QString reason;  // the system's message

    QString domain() const { return QStringLiteral("LoginItemService"); }
    QString description() const;
};

// A login-item service: its status, and registering or unregistering this copy's item.
class LoginItemServiceProviding {
public:
    virtual ~LoginItemServiceProviding() = default;
    virtual LoginItemStatus status() const = 0;
    virtual std::expected<void, LoginItemError> registerItem() = 0;
    virtual std::expected<void, LoginItemError> unregisterItem() = 0;
};

// Launch at login as an XDG autostart entry "<autostart folder>/com.vuro.dadevoviza.desktop".
// The entry is this copy's when the first argument of its Exec line is this copy's program
// (the cleaned paths are equal); the service never changes or removes another copy's entry.
// Files only; any thread, one caller at a time.
class LoginItemService final : public LoginItemServiceProviding {
public:
    static constexpr QLatin1StringView entryFileName{"com.vuro.dadevoviza.desktop"};

    // `autostartFolder` is "$XDG_CONFIG_HOME/autostart"; `program` the executable the entry starts
    // (empty when unknown).
    LoginItemService(QString autostartFolder, QString program);

    // This user's autostart folder, starting the launcher beside the running program.
    static LoginItemService& shared();

    QString entryFile() const;
    QString program() const { return m_program; }

    // Enabled when the entry starts this copy and is not Hidden.
    LoginItemStatus status() const override;
    // Writes the entry atomically (creating the folder), replacing whatever entry was there.
    std::expected<void, LoginItemError> registerItem() override;
    // Removes the entry when it starts this copy; an absent entry or another copy's is left as it is.
    std::expected<void, LoginItemError> unregisterItem() override;

    // The Exec value that starts `program` without arguments: the path quoted and escaped by the
    // Desktop Entry rules (argument quoting, "%%", then the string escapes).
    static QString execValue(const QString& program);
    // The arguments of an Exec value as read from the file, by the same rules; none when it is
    // malformed (an unclosed quote, a bad escape). Field codes other than "%%" stay as written.
    static std::optional<QStringList> execArguments(const QString& value);
    // The entry's contents.
    static QByteArray entryContents(const QString& program);

private:
    struct Entry {
        std::optional<QString> exec;
        bool hidden = false;
    };
    std::optional<Entry> readEntry() const;
    bool startsThisCopy(const Entry& entry) const;

    QString m_autostartFolder;
    QString m_program;
};
