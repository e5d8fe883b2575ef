#pragma once

#include <QList>
#include <QString>

#include <optional>

// One problem of the running copy that the permission screens show.
struct AppIdentityIssue {
    enum class Kind { unexpectedBundleIdentifier, outsideApplications, quarantined };

    Kind kind;
    // unexpectedBundleIdentifier: the id found (absent when the copy has none);
    // outsideApplications: the standardized install path; quarantined: absent.
    std::optional<QString> payload;

    static AppIdentityIssue unexpectedBundleIdentifier(std::optional<QString> found) { return {Kind::unexpectedBundleIdentifier, std::move(found)}; }
    static AppIdentityIssue outsideApplications(QString path) { return {Kind::outsideApplications, std::move(path)}; }
    static AppIdentityIssue quarantined() { return {Kind::quarantined, std::nullopt}; }

    // The catalogue's text of the issue.
    QString description() const;
    bool operator==(const AppIdentityIssue&) const = default;
};

// The install-health report of the running copy.
struct AppIdentityHealth {
    QString bundlePath;  // standardized
    QList<AppIdentityIssue> issues;  // in the order the evaluation found them

    bool isHealthy() const { return issues.isEmpty(); }
    // The healthy text, or every issue's description joined by single blanks.
    QString summary() const;
    bool operator==(const AppIdentityHealth&) const = default;
};

size_t qHash(const AppIdentityIssue& issue, size_t seed = 0);
