#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <span>
#include <variant>

// Where a declared setting shows besides the settings store. Every setting is in config.toml and
// on a preferences pane unless its declaration says otherwise.
enum class SettingReach : unsigned char {
    everywhere = 0,
    notInConfigFile = 1,  // internal state, or kept out of config.toml on purpose
    notOnPane = 2,        // no pane row binds it
    internal = notInConfigFile | notOnPane,
};

constexpr bool reachesConfigFile(SettingReach reach) { return (unsigned(reach) & unsigned(SettingReach::notInConfigFile)) == 0; }
constexpr bool reachesPane(SettingReach reach) { return (unsigned(reach) & unsigned(SettingReach::notOnPane)) == 0; }

// A slider's or field's bounds; step 0 means no slider.
struct SettingRange {
    double lower = 0;
    double upper = 0;
    double step = 0;

    constexpr bool isSet() const { return lower != 0 || upper != 0; }
    constexpr bool contains(double value) const { return !isSet() || (value >= lower && value <= upper); }
};

namespace SettingDetail {
// A text's default is held as a view so that a declaration stays a constant.
template <class T> struct DefaultOf { using type = T; };
template <> struct DefaultOf<QString> { using type = QStringView; };
// Lists, maps and data have no built-in value but the empty one.
struct Empty {
    constexpr bool operator==(const Empty&) const = default;
};
template <> struct DefaultOf<QStringList> { using type = Empty; };
template <> struct DefaultOf<QByteArray> { using type = Empty; };
template <> struct DefaultOf<QVariantMap> { using type = Empty; };
template <> struct DefaultOf<QVariantList> { using type = Empty; };
} // namespace SettingDetail

// One stored setting: its key in the settings store, the value its readers get when the key is
// absent or holds another kind, and what the preferences and config.toml know of it.
//
//   inline constexpr Setting<bool> showHints{u"area.showHints", true};
//
// T is bool, qint64, double, QString, QStringList, QByteArray, QVariantMap or QVariantList.
template <class T>
struct Setting {
    using Value = T;
    QStringView key;
    typename SettingDetail::DefaultOf<T>::type defaultValue{};
    SettingReach reach = SettingReach::everywhere;
    SettingRange range{};
    // For a text: the values it may hold (empty: any text).
    std::span<const QStringView> allowed{};

    T fallback() const
    {
        if constexpr (std::is_same_v<T, QString>)
            return defaultValue.toString();
        else if constexpr (std::is_same_v<typename SettingDetail::DefaultOf<T>::type, SettingDetail::Empty>)
            return T{};
        else
            return defaultValue;
    }
    QString name() const { return key.toString(); }
    constexpr bool allows(QStringView text) const
    {
        if (allowed.empty())
            return true;
        for (QStringView value : allowed)
            if (value == text)
                return true;
        return false;
    }
};

// Any declaration, for lists of them (registering defaults, the declaration check).
using AnySetting = std::variant<const Setting<bool>*, const Setting<qint64>*, const Setting<double>*, const Setting<QString>*,
                                const Setting<QStringList>*, const Setting<QByteArray>*, const Setting<QVariantMap>*,
                                const Setting<QVariantList>*>;

inline QStringView settingKey(const AnySetting& setting)
{
    return std::visit([](const auto* s) { return s->key; }, setting);
}
inline SettingReach settingReach(const AnySetting& setting)
{
    return std::visit([](const auto* s) { return s->reach; }, setting);
}
// The registered default, or an invalid value for lists, maps and data (they have none to register).
inline QVariant settingDefault(const AnySetting& setting)
{
    return std::visit(
        [](const auto* s) -> QVariant {
            using T = typename std::remove_cvref_t<decltype(*s)>::Value;
            if constexpr (std::is_same_v<typename SettingDetail::DefaultOf<T>::type, SettingDetail::Empty>)
                return {};
            else
                return QVariant::fromValue(s->fallback());
        },
        setting);
}
