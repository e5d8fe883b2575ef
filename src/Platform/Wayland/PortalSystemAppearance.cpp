#include "Platform/Wayland/PortalSystemAppearance.h"

#include "Platform/Wayland/PortalSetting.h"

using namespace Qt::StringLiterals;

namespace {

constexpr auto kNamespace = "org.freedesktop.appearance";
constexpr auto kKey = "color-scheme";

// A whole number of 32 bits, else none.
std::optional<uint> portalNumber(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::UInt:
    case QMetaType::Int:
    case QMetaType::UShort:
    case QMetaType::Short:
    case QMetaType::UChar:
    case QMetaType::ULongLong:
    case QMetaType::LongLong: {
        bool ok = false;
        const qlonglong number = value.toLongLong(&ok);
        if (ok && number >= 0 && number <= 0xffffffffLL)
            return static_cast<uint>(number);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

PortalSystemAppearance::PortalSystemAppearance(std::unique_ptr<SystemAppearance> fallback, QString connectionName, QObject* parent)
    : SystemAppearance(parent)
    , m_fallback(std::move(fallback))
{
    connect(m_fallback.get(), &SystemAppearance::colorSchemeChanged, this, [this] {
        if (!m_portalScheme)
            emit colorSchemeChanged();
    });
    m_reader = std::make_unique<PortalSetting>(QString::fromLatin1(kNamespace), QString::fromLatin1(kKey),
        [this](std::optional<QVariant> value) { applyPortalValue(value ? portalNumber(*value) : std::nullopt); }, connectionName);
}

PortalSystemAppearance::~PortalSystemAppearance() = default;

SystemColorScheme PortalSystemAppearance::colorScheme() const
{
    return m_portalScheme.value_or(m_fallback->colorScheme());
}

std::optional<SystemColorScheme> PortalSystemAppearance::schemeFromPortalValue(uint value)
{
    switch (value) {
    case 1:
        return SystemColorScheme::dark;
    case 2:
        return SystemColorScheme::light;
    default:
        return std::nullopt;
    }
}

void PortalSystemAppearance::applyPortalValue(std::optional<uint> value)
{
    m_portalScheme = value ? schemeFromPortalValue(*value) : std::nullopt;
    emit colorSchemeChanged();
}
