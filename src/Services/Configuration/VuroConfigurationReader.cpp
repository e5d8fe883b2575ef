#include "Services/Configuration/VuroConfigurationReader.h"

using namespace Qt::StringLiterals;

namespace {

// A missing value reads as nothing without an issue; a value of another kind records one error.
template <typename Read>
auto typedRead(VuroConfigurationReader& reader, const QStringList& path, const QString& expected, Read read)
    -> decltype(read(std::declval<const SimpleTOMLValue&>()))
{
    const std::optional<SimpleTOMLValue> value = reader.document.value(path);
    if (!value)
        return std::nullopt;
    auto converted = read(*value);
    if (!converted)
        reader.error(path.join(u'.') + u" must be "_s + expected);
    return converted;
}

} // namespace

std::optional<QString> VuroConfigurationReader::string(const QStringList& path)
{
    return typedRead(*this, path, u"a string"_s, [](const SimpleTOMLValue& value) { return value.stringValue(); });
}

std::optional<bool> VuroConfigurationReader::boolean(const QStringList& path)
{
    return typedRead(*this, path, u"a boolean"_s, [](const SimpleTOMLValue& value) { return value.boolValue(); });
}

std::optional<std::int64_t> VuroConfigurationReader::integer(const QStringList& path)
{
    return typedRead(*this, path, u"an integer"_s, [](const SimpleTOMLValue& value) { return value.intValue(); });
}

std::optional<double> VuroConfigurationReader::number(const QStringList& path)
{
    return typedRead(*this, path, u"a number"_s, [](const SimpleTOMLValue& value) { return value.doubleValue(); });
}

std::optional<QStringList> VuroConfigurationReader::stringArray(const QStringList& path)
{
    return typedRead(*this, path, u"an array of strings"_s,
                     [](const SimpleTOMLValue& value) { return value.stringArrayValue(); });
}

void VuroConfigurationReader::error(const QString& message) { issues.append(VuroConfigurationIssue::error(message)); }
void VuroConfigurationReader::warning(const QString& message) { issues.append(VuroConfigurationIssue::warning(message)); }
