#include "support/FakeHotKeyRegistrar.h"

std::expected<void, HotKeyRegistrationError> FakeHotKeyRegistrar::registerHotKey(uint32_t id, uint32_t keyCode, uint32_t modifiers)
{
    using Kind = HotKeyRegistrationError::Kind;
    const Combination combination{keyCode, modifiers};
    if (!m_offers)
        return std::unexpected(HotKeyRegistrationError{Kind::notOffered, 0});
    if (m_registered.contains(id))
        return std::unexpected(HotKeyRegistrationError{Kind::idInUse, 0});
    if (modifiers & 0x2000)
        return std::unexpected(HotKeyRegistrationError{Kind::fnUnsupported, 0});
    if ((modifiers & 0x1B00) == 0)
        return std::unexpected(HotKeyRegistrationError{Kind::noModifiers, 0});
    if (m_taken.contains(combination))
        return std::unexpected(HotKeyRegistrationError{Kind::alreadyTaken, 10});
    for (const auto& [otherId, other] : m_registered)
        if (other == combination)
            return std::unexpected(HotKeyRegistrationError{Kind::duplicate, 0});
    m_registered.emplace(id, combination);
    return {};
}

std::optional<FakeHotKeyRegistrar::Combination> FakeHotKeyRegistrar::registration(uint32_t id) const
{
    const auto it = m_registered.find(id);
    if (it == m_registered.end())
        return std::nullopt;
    return it->second;
}

bool FakeHotKeyRegistrar::press(Combination combination)
{
    for (const auto& [id, registered] : m_registered)
        if (registered == combination) {
            emit pressed(id);
            return true;
        }
    return false;
}
