#include "Features/Annotate/Services/AnnotateShortcutManager.h"

#include "Platform/Core/UserDefaults.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

std::size_t indexOf(AnnotateActionShortcutKind kind)
{
    return static_cast<std::size_t>(kind);
}

// The first user-perceived character of a text.
QString firstCharacter(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    return end <= 0 ? text : text.left(end);
}

bool sameCharacter(const QString& a, const QString& b)
{
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

// Adds `value` to the switched-off set or takes it out; true when the set changed.
template <typename Enum>
bool setSwitchedOff(std::set<Enum>& switchedOff, Enum value, bool off)
{
    return off ? switchedOff.insert(value).second : switchedOff.erase(value) > 0;
}

template <typename Enum>
QStringList sortedRawValues(const std::set<Enum>& values)
{
    QStringList raws;
    for (Enum value : values)
        raws.append(toRaw(value).toString());
    std::ranges::sort(raws, [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    return raws;
}

// The members of a stored array of texts that parse; empty when the value is not such an array.
template <typename Enum, typename Parse>
std::set<Enum> loadRawValueSet(const UserDefaults& defaults, const Setting<QStringList>& setting, Parse parse)
{
    std::set<Enum> values;
    const auto raws = defaults.stored(setting);
    if (!raws)
        return values;
    for (const QString& raw : *raws)
        if (const auto value = parse(raw))
            values.insert(*value);
    return values;
}

}  // namespace

AnnotateShortcutManager::AnnotateShortcutManager(UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults)
{
    for (const auto& row : kAnnotateActionShortcutKinds)
        m_actionShortcuts[indexOf(row.value)] = row.defaultShortcut;
    loadShortcuts();
    loadDisabledToolShortcuts();
    loadActionShortcuts();
    loadDisabledActionShortcuts();
}

AnnotateShortcutManager& AnnotateShortcutManager::shared()
{
    static AnnotateShortcutManager manager(UserDefaults::shared());
    return manager;
}

QString AnnotateShortcutManager::defaultsKey(AnnotateActionShortcutKind kind)
{
    return info(kind).defaultsKey.toString();
}

QString AnnotateShortcutManager::defaultsKey(AnnotationToolType tool)
{
    return AnnotateSettingKeys::toolShortcutKeyPrefix.toString() + toRaw(tool).toString();
}

// --- Tool keys ---

std::optional<AnnotationToolType> AnnotateShortcutManager::tool(const QString& character) const
{
    for (AnnotationToolType candidate : configurableTools) {
        const auto it = m_shortcuts.find(candidate);
        if (it != m_shortcuts.end() && !m_disabledToolShortcuts.contains(candidate) && sameCharacter(it->second, character))
            return candidate;
    }
    return std::nullopt;
}

std::optional<QString> AnnotateShortcutManager::shortcut(AnnotationToolType tool) const
{
    const auto it = m_shortcuts.find(tool);
    if (it == m_shortcuts.end())
        return std::nullopt;
    return it->second;
}

void AnnotateShortcutManager::setShortcut(const std::optional<QString>& character, AnnotationToolType tool)
{
    if (character && !character->isEmpty())
        m_shortcuts[tool] = firstCharacter(*character);
    else
        m_shortcuts.erase(tool);
    emit shortcutsChanged();
    saveShortcut(tool);
}

void AnnotateShortcutManager::saveShortcut(AnnotationToolType tool)
{
    m_defaults.set(defaultsKey(tool), shortcut(tool).value_or(QString()));
}

void AnnotateShortcutManager::setShortcutEnabled(bool enabled, AnnotationToolType tool)
{
    if (!setSwitchedOff(m_disabledToolShortcuts, tool, !enabled))
        return;
    emit disabledToolShortcutsChanged();
    saveDisabledToolShortcuts();
}

void AnnotateShortcutManager::saveDisabledToolShortcuts()
{
    m_defaults.set(ShortcutSettingKeys::disabledAnnotateToolShortcuts, sortedRawValues(m_disabledToolShortcuts));
}

std::optional<AnnotationToolType> AnnotateShortcutManager::conflictingTool(const QString& character,
                                                                           AnnotationToolType excluding) const
{
    for (AnnotationToolType candidate : configurableTools) {
        if (candidate == excluding || m_disabledToolShortcuts.contains(candidate))
            continue;
        const auto it = m_shortcuts.find(candidate);
        if (it != m_shortcuts.end() && sameCharacter(it->second, character))
            return candidate;
    }
    return std::nullopt;
}

// --- Action shortcuts ---

std::optional<ShortcutConfig> AnnotateShortcutManager::shortcut(AnnotateActionShortcutKind kind) const
{
    return m_actionShortcuts[indexOf(kind)];
}

void AnnotateShortcutManager::setActionShortcut(AnnotateActionShortcutKind kind, const std::optional<ShortcutConfig>& shortcut)
{
    m_actionShortcuts[indexOf(kind)] = shortcut;
    emit actionShortcutChanged(kind);
}

void AnnotateShortcutManager::saveActionShortcut(const std::optional<ShortcutConfig>& shortcut, const QString& key)
{
    m_defaults.set(key, shortcut ? shortcut->toJson() : explicitEmptyActionShortcutData);
}

void AnnotateShortcutManager::setActionShortcutEnabled(bool enabled, AnnotateActionShortcutKind kind)
{
    if (!setSwitchedOff(m_disabledActionShortcuts, kind, !enabled))
        return;
    emit disabledActionShortcutsChanged();
    saveDisabledActionShortcuts();
}

void AnnotateShortcutManager::saveDisabledActionShortcuts()
{
    m_defaults.set(ShortcutSettingKeys::disabledAnnotateActionShortcuts, sortedRawValues(m_disabledActionShortcuts));
}

bool AnnotateShortcutManager::matches(AnnotateActionShortcutKind kind, const QKeyEvent& event) const
{
    if (m_disabledActionShortcuts.contains(kind))
        return false;
    const auto& config = m_actionShortcuts[indexOf(kind)];
    return config && config->matches(event);
}

// --- Loading ---

void AnnotateShortcutManager::loadShortcuts()
{
    for (AnnotationToolType tool : configurableTools) {
        const auto stored = m_defaults.string(defaultsKey(tool));
        if (!stored)
            m_shortcuts[tool] = QString(defaultShortcut(tool));
        else if (stored->isEmpty())
            m_shortcuts.erase(tool);
        else
            m_shortcuts[tool] = firstCharacter(*stored);
    }
}

void AnnotateShortcutManager::loadDisabledToolShortcuts()
{
    m_disabledToolShortcuts =
        loadRawValueSet<AnnotationToolType>(m_defaults, ShortcutSettingKeys::disabledAnnotateToolShortcuts, annotationToolTypeFromRaw);
}

void AnnotateShortcutManager::loadActionShortcuts()
{
    for (const auto& row : kAnnotateActionShortcutKinds)
        m_actionShortcuts[indexOf(row.value)] = loadActionShortcut(row.defaultsKey.toString(), row.defaultShortcut);
}

void AnnotateShortcutManager::loadDisabledActionShortcuts()
{
    m_disabledActionShortcuts = loadRawValueSet<AnnotateActionShortcutKind>(m_defaults, ShortcutSettingKeys::disabledAnnotateActionShortcuts,
                                                                            annotateActionShortcutKindFromRaw);
}

std::optional<ShortcutConfig> AnnotateShortcutManager::loadActionShortcut(const QString& key,
                                                                          const std::optional<ShortcutConfig>& defaultValue) const
{
    const auto data = m_defaults.data(key);
    if (!data)
        return defaultValue;
    if (*data == explicitEmptyActionShortcutData)
        return std::nullopt;
    if (auto decoded = ShortcutConfig::fromJson(*data))
        return decoded;
    return defaultValue;
}
