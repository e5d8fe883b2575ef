#pragma once

#include "Services/Configuration/SimpleTOMLValue.h"
#include "Services/Configuration/VuroConfigurationResults.h"

// Typed reads from a parsed configuration document. A value of the wrong kind records an error
// issue ("capture.dadevoviza.format must be a string") and reads as nothing; a missing key reads as
// nothing and records none.
struct VuroConfigurationReader {
    SimpleTOMLDocument document;
    QList<VuroConfigurationIssue> issues;

    std::optional<QString> string(const QStringList& path);
    std::optional<bool> boolean(const QStringList& path);
    std::optional<std::int64_t> integer(const QStringList& path);
    std::optional<double> number(const QStringList& path);
    std::optional<QStringList> stringArray(const QStringList& path);
    void error(const QString& message);
    void warning(const QString& message);
};
