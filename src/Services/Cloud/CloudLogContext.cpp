#include "Services/Cloud/CloudLogContext.h"

using namespace Qt::StringLiterals;

DiagnosticContext cloudContext(const CloudConfiguration& config, DiagnosticContext extra)
{
    const auto isSet = [](const std::optional<QString>& text) { return text && !text->isEmpty(); };
    extra.insert(u"provider"_s, toRaw(config.providerType).toString());
    extra.insert(u"expireTime"_s, toRaw(config.expireTime).toString());
    extra.insert(u"hasEndpoint"_s, isSet(config.endpoint));
    extra.insert(u"hasCustomDomain"_s, isSet(config.customDomain));
    return extra;
}
