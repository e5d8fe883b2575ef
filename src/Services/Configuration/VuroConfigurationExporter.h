#pragma once

#include "Services/Configuration/VuroConfigurationSection.h"

// The settings as one configuration document: two header keys, then every table in a fixed order.
// Nothing in it changes between two exports of the same settings.
namespace VuroConfigurationExporter {
QString exportTOML(UserDefaults& defaults, const VuroConfigurationEnvironment& environment);
}

// The built-in values in the same frame, without [menu_bar]; restoring the defaults imports it.
namespace VuroConfigurationDefaultDocument {
QString toml(const QString& appVersion = QStringLiteral("1.20.0"));
}

// Reads a document in two phases: parse, check the schema and let every table stage its changes
// and gather issues; then, only when no issue is an error, run the changes in order and refresh the
// services that keep settings in memory. All or nothing; never fails otherwise than by issues.
namespace VuroConfigurationImporter {
VuroConfigurationImportResult importTOML(const QString& text, UserDefaults& defaults, const VuroConfigurationEnvironment& environment);
// The issues alone; nothing is applied or refreshed.
QList<VuroConfigurationIssue> validateTOML(const QString& text, UserDefaults& defaults, const VuroConfigurationEnvironment& environment);
}
