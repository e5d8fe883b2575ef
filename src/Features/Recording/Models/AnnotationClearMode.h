#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <variant>

// How the live drawings of one tool go away by themselves. Equal (and hashed) by case and value.
class AnnotationClearMode {
public:
    // Each drawing disappears when it is `seconds` old, fading out over its last 0.5 s.
    struct TimeBased {
        double seconds = 0;
        bool operator==(const TimeBased&) const = default;
    };
    // Only the newest `count` drawings of the tool are kept.
    struct CountBased {
        int count = 0;
        bool operator==(const CountBased&) const = default;
    };
    // Drawings stay until deleted or cleared.
    struct Persist {
        bool operator==(const Persist&) const = default;
    };

    constexpr AnnotationClearMode() = default;
    static constexpr AnnotationClearMode timeBased(double seconds) { return AnnotationClearMode(TimeBased{seconds}); }
    static constexpr AnnotationClearMode countBased(int count) { return AnnotationClearMode(CountBased{count}); }
    static constexpr AnnotationClearMode persist() { return AnnotationClearMode(Persist{}); }

    constexpr bool isPersist() const { return std::holds_alternative<Persist>(m_value); }
    // The seconds of a time-based mode, else none.
    constexpr std::optional<double> timeBasedSeconds() const
    {
        if (const auto* t = std::get_if<TimeBased>(&m_value))
            return t->seconds;
        return std::nullopt;
    }
    // The count of a count-based mode, else none.
    constexpr std::optional<int> countBasedCount() const
    {
        if (const auto* c = std::get_if<CountBased>(&m_value))
            return c->count;
        return std::nullopt;
    }

    // The auto-clear menu's text: "3s" (whole seconds, not localized), "Last 3", "Persist".
    QString displayName() const;

    friend constexpr bool operator==(const AnnotationClearMode&, const AnnotationClearMode&) = default;

private:
    using Value = std::variant<Persist, TimeBased, CountBased>;
    constexpr explicit AnnotationClearMode(Value value) : m_value(value) {}

    Value m_value = Persist{};

    friend std::size_t qHash(const AnnotationClearMode& mode, std::size_t seed);
};

std::size_t qHash(const AnnotationClearMode& mode, std::size_t seed = 0);

template <>
struct std::hash<AnnotationClearMode> {
    std::size_t operator()(const AnnotationClearMode& mode) const noexcept { return qHash(mode); }
};
