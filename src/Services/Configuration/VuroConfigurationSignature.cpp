#include "Services/Configuration/VuroConfigurationSignature.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationSettings.h"

#include <QCryptographicHash>

QString VuroConfigurationSignature::contentSignature(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

std::optional<QString> VuroConfigurationSignature::lastAppliedSignature(const UserDefaults& defaults)
{
    return defaults.stored(ConfigurationSettingKeys::lastAppliedSignature);
}

void VuroConfigurationSignature::markCurrentFileApplied(const QString& text, UserDefaults& defaults)
{
    const QString signature = contentSignature(text);
    if (lastAppliedSignature(defaults) == signature)
        return;
    defaults.set(ConfigurationSettingKeys::lastAppliedSignature, signature);
}
