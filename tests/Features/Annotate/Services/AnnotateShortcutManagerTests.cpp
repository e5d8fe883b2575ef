#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/Core/UserDefaults.h"

#include <QKeyEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using ShortcutKind = AnnotateActionShortcutKind;
using Tool = AnnotationToolType;

namespace {

// Settings in a file of a temporary folder; restart() reads them as the next launch would.
struct ShortcutStore {
    QTemporaryDir dir;
    std::unique_ptr<UserDefaults> defaults = std::make_unique<UserDefaults>(file());
    std::unique_ptr<AnnotateShortcutManager> manager = std::make_unique<AnnotateShortcutManager>(*defaults);

    QString file() const { return dir.filePath(u"defaults.json"_s); }
    AnnotateShortcutManager& restart()
    {
        manager.reset();
        defaults = std::make_unique<UserDefaults>(file());
        manager = std::make_unique<AnnotateShortcutManager>(*defaults);
        return *manager;
    }
};

// A press of the key at a macOS key position, as X delivers it (the X keycode as native scan code).
QKeyEvent keyPress(uint32_t macKeyCode, Qt::KeyboardModifiers modifiers, quint32 nativeModifiers = 0)
{
    return QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, modifiers, KeyCodeMapping::xKeycode(macKeyCode).value(), 0,
                     nativeModifiers);
}

}  // namespace

TEST(AnnotateShortcutManager, FreshSettingsGiveTheDefaults)
{
    ShortcutStore store;
    const AnnotateShortcutManager& m = *store.manager;
    for (const auto& row : kAnnotationToolTypes) {
        const bool configurable = std::ranges::find(AnnotateShortcutManager::configurableTools, row.value)
                                  != AnnotateShortcutManager::configurableTools.end();
        EXPECT_EQ(m.shortcut(row.value), configurable ? std::optional(QString(row.defaultShortcut)) : std::nullopt)
            << toRaw(row.value).toString();
    }
    EXPECT_EQ(m.shortcut(Tool::filledRectangle), u"f"_s);
    EXPECT_EQ(m.shortcut(Tool::mockup), std::nullopt);
    EXPECT_EQ(m.shortcut(Tool::tag), std::nullopt);

    const struct {
        ShortcutKind kind;
        std::optional<ShortcutConfig> shortcut;
    } actions[] = {
        {ShortcutKind::copyAndClose, ShortcutConfig{8, 0x300}},   {ShortcutKind::toggleSidebar, ShortcutConfig{11, 0x100}},
        {ShortcutKind::togglePin, ShortcutConfig{35, 0x1100}},    {ShortcutKind::cloudUpload, ShortcutConfig{32, 0x100}},
        {ShortcutKind::autoRedactSensitiveData, std::nullopt},
    };
    for (const auto& c : actions)
        EXPECT_EQ(m.shortcut(c.kind), c.shortcut) << toRaw(c.kind).toString();
    EXPECT_TRUE(m.disabledToolShortcuts().empty());
    EXPECT_TRUE(m.disabledActionShortcuts().empty());
    EXPECT_TRUE(store.defaults->storedKeys().isEmpty());
}

TEST(AnnotateShortcutManager, StoredToolKeysAreReadAtStart)
{
    ShortcutStore store;
    const struct {
        QString key;
        QVariant stored;
    } stored[] = {
        {u"annotate.shortcut.arrow"_s, u""_s},        // removed by the user
        {u"annotate.shortcut.text"_s, u"xy"_s},       // longer than one character
        {u"annotate.shortcut.oval"_s, 7},             // not a text
        {u"annotate.shortcut.line"_s, u"e\u0301z"_s},  // a combining sequence is one character
        {u"annotate.shortcut.tag"_s, u"q"_s},         // not configurable
    };
    for (const auto& s : stored)
        store.defaults->set(s.key, s.stored);
    const AnnotateShortcutManager& m = store.restart();

    const struct {
        Tool tool;
        std::optional<QString> key;
    } cases[] = {
        {Tool::arrow, std::nullopt}, {Tool::text, u"x"_s},   {Tool::oval, u"o"_s},
        {Tool::line, u"e\u0301"_s},  {Tool::tag, std::nullopt}, {Tool::rectangle, u"r"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m.shortcut(c.tool), c.key) << toRaw(c.tool).toString();
    EXPECT_EQ(m.tool(u"a"_s), std::nullopt);
    EXPECT_EQ(m.tool(u"q"_s), std::nullopt);
    // The same character in another normalisation form.
    EXPECT_EQ(m.tool(u"\u00e9"_s), Tool::line);
}

TEST(AnnotateShortcutManager, ToolLookupIsExactAndSkipsSwitchedOffTools)
{
    ShortcutStore store;
    AnnotateShortcutManager& m = *store.manager;
    EXPECT_EQ(m.tool(u"v"_s), Tool::selection);
    EXPECT_EQ(m.tool(u"V"_s), std::nullopt);

    m.setShortcutEnabled(false, Tool::selection);
    EXPECT_EQ(m.tool(u"v"_s), std::nullopt);
    EXPECT_EQ(m.shortcut(Tool::selection), u"v"_s);

    m.setShortcut(u"r"_s, Tool::oval);
    m.setShortcutEnabled(false, Tool::oval);
    const struct {
        QString character;
        Tool excluding;
        std::optional<Tool> conflict;
    } conflicts[] = {
        {u"r"_s, Tool::rectangle, std::nullopt},  // only itself, and a switched-off oval
        {u"r"_s, Tool::line, Tool::rectangle},
        {u"v"_s, Tool::line, std::nullopt},  // switched off
        {u"z"_s, Tool::line, std::nullopt},
    };
    for (const auto& c : conflicts)
        EXPECT_EQ(m.conflictingTool(c.character, c.excluding), c.conflict) << c.character;
}

TEST(AnnotateShortcutManager, ToolKeyChangesAreStoredAtOnce)
{
    ShortcutStore store;
    AnnotateShortcutManager& m = *store.manager;
    m.setShortcut(std::nullopt, Tool::arrow);
    m.setShortcut(u"k"_s, Tool::pencil);
    EXPECT_EQ(store.defaults->string(u"annotate.shortcut.arrow"_s), u""_s);
    EXPECT_EQ(store.defaults->string(u"annotate.shortcut.pencil"_s), u"k"_s);

    m.setShortcutEnabled(false, Tool::arrow);
    m.setShortcutEnabled(false, Tool::crop);
    EXPECT_EQ(store.defaults->stringArray(u"shortcuts.disabledAnnotateToolShortcuts"_s), QStringList({u"arrow"_s, u"crop"_s}));

    // Switching arrow off again publishes and writes nothing.
    store.defaults->remove(u"shortcuts.disabledAnnotateToolShortcuts"_s);
    int published = 0;
    QObject::connect(&m, &AnnotateShortcutManager::disabledToolShortcutsChanged, [&] { ++published; });
    m.setShortcutEnabled(false, Tool::arrow);
    EXPECT_EQ(published, 0);
    EXPECT_FALSE(store.defaults->hasStoredValue(u"shortcuts.disabledAnnotateToolShortcuts"_s));

    const AnnotateShortcutManager& next = store.restart();
    EXPECT_EQ(next.shortcut(Tool::arrow), std::nullopt);
    EXPECT_EQ(next.shortcut(Tool::pencil), u"k"_s);
    EXPECT_EQ(next.tool(u"k"_s), Tool::pencil);
}

TEST(AnnotateShortcutManager, StoredSwitchedOffSets)
{
    const struct {
        QVariant tools;
        std::set<Tool> expected;
    } cases[] = {
        {QStringList{u"oval"_s, u"nothing"_s}, {Tool::oval}},
        {QVariantList{u"oval"_s, 3}, {}},
        {u"oval"_s, {}},
    };
    for (const auto& c : cases) {
        ShortcutStore store;
        store.defaults->set(u"shortcuts.disabledAnnotateToolShortcuts"_s, c.tools);
        store.defaults->set(u"shortcuts.disabledAnnotateActionShortcuts"_s, QStringList{u"togglePin"_s, u"oval"_s});
        const AnnotateShortcutManager& m = store.restart();
        EXPECT_EQ(m.disabledToolShortcuts(), c.expected) << c.tools.toString();
        EXPECT_EQ(m.disabledActionShortcuts(), std::set{ShortcutKind::togglePin});
    }
}

TEST(AnnotateShortcutManager, ActionShortcutsAreStoredAndRead)
{
    ShortcutStore store;
    AnnotateShortcutManager& m = *store.manager;
    const auto assignAndSave = [&](ShortcutKind kind, std::optional<ShortcutConfig> shortcut) {
        m.setActionShortcut(kind, shortcut);
        m.saveActionShortcut(shortcut, AnnotateShortcutManager::defaultsKey(kind));
    };
    assignAndSave(ShortcutKind::cloudUpload, std::nullopt);
    assignAndSave(ShortcutKind::autoRedactSensitiveData, ShortcutConfig{15, 0x900});
    assignAndSave(ShortcutKind::copyAndClose, AnnotateShortcutManager::defaultCopyAndClose);
    EXPECT_EQ(store.defaults->data(AnnotateShortcutManager::defaultsKey(ShortcutKind::cloudUpload)), "null");
    EXPECT_EQ(store.defaults->data(u"annotate.action.copyAndClose"_s), R"({"keyCode":8,"modifiers":768})");
    store.defaults->set(AnnotateShortcutManager::defaultsKey(ShortcutKind::togglePin), QByteArray("garbage"));
    m.setActionShortcutEnabled(false, ShortcutKind::togglePin);
    m.setActionShortcutEnabled(false, ShortcutKind::cloudUpload);
    EXPECT_EQ(store.defaults->stringArray(AnnotateShortcutManager::disabledActionShortcutsKey),
              QStringList({u"cloudUpload"_s, u"togglePin"_s}));

    const AnnotateShortcutManager& next = store.restart();
    EXPECT_EQ(next.cloudUploadShortcut(), std::nullopt);
    EXPECT_EQ(next.autoRedactSensitiveDataShortcut(), (ShortcutConfig{15, 0x900}));
    EXPECT_EQ(next.togglePinShortcut(), AnnotateShortcutManager::defaultTogglePin);
    EXPECT_EQ(store.defaults->data(AnnotateShortcutManager::defaultsKey(ShortcutKind::togglePin)), "garbage");
    EXPECT_EQ(next.disabledActionShortcuts(), (std::set{ShortcutKind::togglePin, ShortcutKind::cloudUpload}));
}

TEST(AnnotateShortcutManager, ActionShortcutsMatchKeyPositions)
{
    ShortcutStore store;
    AnnotateShortcutManager& m = *store.manager;
    constexpr auto ctrl = Qt::ControlModifier;
    constexpr auto shift = Qt::ShiftModifier;
    constexpr quint32 capsLock = 0x2;  // X LockMask
    const struct {
        const char* name;
        ShortcutKind kind;
        uint32_t key;
        Qt::KeyboardModifiers modifiers;
        quint32 nativeModifiers;
        bool matches;
    } cases[] = {
        {"Ctrl+Shift+C", ShortcutKind::copyAndClose, 8, ctrl | shift, 0, true},
        {"Ctrl+Shift+C with Caps Lock", ShortcutKind::copyAndClose, 8, ctrl | shift, capsLock, true},
        {"Ctrl+Shift+C with keypad flag", ShortcutKind::copyAndClose, 8, ctrl | shift | Qt::KeypadModifier, 0, true},
        {"Ctrl+Shift+Alt+C", ShortcutKind::copyAndClose, 8, ctrl | shift | Qt::AltModifier, 0, false},
        {"Ctrl+C", ShortcutKind::copyAndClose, 8, ctrl, 0, false},
        {"Ctrl+Shift+V", ShortcutKind::copyAndClose, 9, ctrl | shift, 0, false},
        {"Ctrl+B", ShortcutKind::toggleSidebar, 11, ctrl, 0, true},
        {"Super+Ctrl+P", ShortcutKind::togglePin, 35, ctrl | Qt::MetaModifier, 0, true},
        {"Ctrl+P", ShortcutKind::togglePin, 35, ctrl, 0, false},
        {"Ctrl+U", ShortcutKind::cloudUpload, 32, ctrl, 0, true},
        {"auto-redact without a shortcut", ShortcutKind::autoRedactSensitiveData, 8, ctrl | shift, 0, false},
    };
    for (const auto& c : cases) {
        const QKeyEvent event = keyPress(c.key, c.modifiers, c.nativeModifiers);
        EXPECT_EQ(m.matches(c.kind, event), c.matches) << c.name;
    }

    const QKeyEvent copy = keyPress(8, ctrl | shift);
    m.setActionShortcutEnabled(false, ShortcutKind::copyAndClose);
    EXPECT_FALSE(m.matchesCopyAndClose(copy));
    EXPECT_EQ(m.copyAndCloseShortcut(), AnnotateShortcutManager::defaultCopyAndClose);
    m.setActionShortcutEnabled(true, ShortcutKind::copyAndClose);
    EXPECT_TRUE(m.matchesCopyAndClose(copy));

    m.setActionShortcut(ShortcutKind::autoRedactSensitiveData, ShortcutConfig{15, 0x300});
    EXPECT_TRUE(m.matchesAutoRedactSensitiveData(keyPress(15, ctrl | shift)));
}
