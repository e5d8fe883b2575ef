#pragma once

#include "Services/InstallHealth/AppIdentityHealth.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// What the evaluation reads of the running copy.
struct AppInstallFacts {
    std::optional<QString> bundleIdentifier;
    QString bundlePath;         // where the program runs from
    QString homeDirectoryPath;
    QString installPrefix;      // the build's installation prefix
    bool isQuarantined = false;  // Linux has no quarantine flag: always false for the running copy
};

// The install-health report of the running copy, re-evaluated on refresh(). GUI thread.
class AppIdentityManager : public QObject {
    Q_OBJECT
public:
    using FactsProvider = std::function<AppInstallFacts()>;

    // Evaluates once at construction.
    explicit AppIdentityManager(FactsProvider facts, QObject* parent = nullptr);

    // Over the application's desktop id, the executable's folder, $HOME and BuildInfo's prefix.
    static AppIdentityManager& shared();
    static AppInstallFacts liveFacts();

    static AppIdentityHealth evaluate(const AppInstallFacts& facts);

    const AppIdentityHealth& health() const { return m_health; }
    // Evaluates anew; assigns and emits healthChanged only when the report differs.
    void refresh();

signals:
    void healthChanged(const AppIdentityHealth& health);

private:
    FactsProvider m_facts;
    AppIdentityHealth m_health;
};
