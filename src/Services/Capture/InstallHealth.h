#pragma once

#include <QString>
#include <QStringList>

// What the install-health report says of this copy of the program, as the permission check reads
// it: the user-facing descriptions of its issues (none when healthy).
struct InstallHealth {
    QStringList issues;

    bool isHealthy() const { return issues.isEmpty(); }
    // The issues joined into one text; empty when healthy.
    QString summary() const { return issues.join(QLatin1Char(' ')); }
};
