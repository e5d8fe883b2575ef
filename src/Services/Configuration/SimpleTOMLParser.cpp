#include "Services/Configuration/SimpleTOMLParser.h"

std::expected<SimpleTOMLDocument, SimpleTOMLError> SimpleTOMLParser::parse(const QString&)
{
    return SimpleTOMLDocument{};
}
