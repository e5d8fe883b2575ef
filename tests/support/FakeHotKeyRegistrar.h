#pragma once

#include "Platform/HotKeyRegistrar.h"

#include <map>
#include <optional>
#include <set>
#include <utility>

// Hot keys in memory, for tests: registrations are kept by id, combinations marked as taken fail
// like a grab another program holds, every one fails while the desktop offers no hot keys, and
// press() fires a registered combination.
class FakeHotKeyRegistrar final : public HotKeyRegistrar {
    Q_OBJECT
public:
    struct Combination {
        uint32_t keyCode = 0;
        uint32_t modifiers = 0;
        friend auto operator<=>(const Combination&, const Combination&) = default;
    };

    using HotKeyRegistrar::HotKeyRegistrar;

    std::expected<void, HotKeyRegistrationError> registerHotKey(uint32_t id, uint32_t keyCode, uint32_t modifiers) override;
    void unregisterHotKey(uint32_t id) override { m_registered.erase(id); }
    void unregisterAll() override { m_registered.clear(); }

    bool offersHotKeys() const override { return m_offers; }
    // The desktop lets programs set global shortcuts, or not (offeringChanged() follows).
    void setOffersHotKeys(bool offers)
    {
        m_offers = offers;
        emit offeringChanged();
    }

    // Like the portal: what is registered from now on waits for answer() before it is bound.
    void setAnswersLater(bool later) { m_answersLater = later; }
    // The desktop's answer for a registered id (bindingsChanged() follows).
    void answer(uint32_t id, bool bound)
    {
        m_answers[id] = bound;
        emit bindingsChanged();
    }
    std::optional<bool> isBound(uint32_t id) const override
    {
        if (!m_offers)
            return false;
        if (!m_answersLater)
            return true;
        const auto it = m_answers.find(id);
        return it == m_answers.end() ? std::nullopt : std::optional(it->second);
    }

    // The desktop binds another key than the one asked for (nothing: the one asked for);
    // bindingsChanged() follows.
    void setDesktopChosenKey(uint32_t id, std::optional<QStringList> caps)
    {
        if (caps)
            m_chosen[id] = *caps;
        else
            m_chosen.erase(id);
        emit bindingsChanged();
    }
    std::optional<QStringList> desktopChosenKey(uint32_t id) const override
    {
        const auto it = m_chosen.find(id);
        return it == m_chosen.end() || !m_registered.contains(id) ? std::nullopt : std::optional(it->second);
    }

    // Another program holds the combination from now on.
    void markTaken(Combination combination) { m_taken.insert(combination); }
    const std::map<uint32_t, Combination>& registered() const { return m_registered; }
    std::optional<Combination> registration(uint32_t id) const;
    // Emits pressed(id) for the registration of the combination; false when none has it.
    bool press(Combination combination);

private:
    std::map<uint32_t, Combination> m_registered;
    std::set<Combination> m_taken;
    bool m_offers = true;
    bool m_answersLater = false;
    std::map<uint32_t, bool> m_answers;
    std::map<uint32_t, QStringList> m_chosen;
};
