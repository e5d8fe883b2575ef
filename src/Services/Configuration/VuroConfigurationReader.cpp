#include "Services/Configuration/VuroConfigurationReader.h"

std::optional<QString> VuroConfigurationReader::string(const QStringList&) { return std::nullopt; }
std::optional<bool> VuroConfigurationReader::boolean(const QStringList&) { return std::nullopt; }
std::optional<std::int64_t> VuroConfigurationReader::integer(const QStringList&) { return std::nullopt; }
std::optional<double> VuroConfigurationReader::number(const QStringList&) { return std::nullopt; }
std::optional<QStringList> VuroConfigurationReader::stringArray(const QStringList&) { return std::nullopt; }
void VuroConfigurationReader::error(const QString& message) { issues.append(VuroConfigurationIssue::error(message)); }
void VuroConfigurationReader::warning(const QString& message) { issues.append(VuroConfigurationIssue::warning(message)); }
