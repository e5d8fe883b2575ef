#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <expected>

struct ApertiumProcessError {
    enum class Code { notStarted, timedOut, crashed, failed };

    Code code = Code::failed;
    QString detail;  // the program's path, exit status or error output; never the text

    QString description() const;
    bool operator==(const ApertiumProcessError&) const = default;
};

// Runs the Apertium machine translator: one process a call, a fixed argument list, no shell, the
// text on standard input and the translation on standard output. Blocking; any thread.
class ApertiumProcess {
public:
    struct Setup {
        QString program = QStringLiteral("apertium");
        QString modesDirectory = QStringLiteral("/usr/share/apertium/modes");
        std::chrono::milliseconds timeLimit{30'000};
    };

    ApertiumProcess() = default;
    explicit ApertiumProcess(Setup setup) : m_setup(std::move(setup)) {}
    virtual ~ApertiumProcess() = default;

    // The process's runner over the system's apertium; never destroyed.
    static const ApertiumProcess& shared();

    // True when the program is found (a bare name is looked up on PATH).
    bool isInstalled() const;
    // The installed translation directions ("eng-spa", "spa-eng_US"): the modes folder's
    // "*.mode" files, sorted.
    virtual QStringList installedModes() const;
    // Translates `text` with an installed mode; a mode not in installedModes() is refused without
    // starting anything. A run longer than the time limit is killed (with its pipeline) and fails.
    virtual std::expected<QString, ApertiumProcessError> translate(const QString& mode, const QString& text) const;

    const Setup& setup() const { return m_setup; }

private:
    Setup m_setup;
};
