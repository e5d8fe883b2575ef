#include "App/ActionTable.h"
#include "App/LaunchOptions.h"
#include "Features/Preferences/PreferencesTab.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The desktop action ids the launcher's desktop file lists.
QStringList desktopFileActionIds()
{
    QFile file(QStringLiteral(DZ_SOURCE_DIR "/data/com.vuro.dadevoviza.desktop"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (line.startsWith(u"Actions="_s))
            return line.mid(8).split(u';', Qt::SkipEmptyParts);
    return {};
}

// The backticked words of `text` ("`captureArea`, `quit`" gives both).
QStringList backticked(const QString& text)
{
    QStringList words;
    static const QRegularExpression word(u"`([^`]+)`"_s);
    for (auto it = word.globalMatch(text); it.hasNext();)
        words << it.next().captured(1);
    return words;
}

// The action names the README gives in "Configuration file, links and actions": the first column
// of its table, the names only "--action=" takes and the desktop file's names.
QStringList readmeActionNames()
{
    QFile file(QStringLiteral(DZ_SOURCE_DIR "/README.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString readme = QString::fromUtf8(file.readAll());
    const qsizetype start = readme.indexOf(u"## Configuration file, links and actions"_s);
    if (start < 0)
        return {};
    QString section = readme.mid(start, readme.indexOf(u"\n## "_s, start + 1) - start);
    QStringList names;
    bool body = false; // past the table's head
    for (const QString& line : section.split(u'\n')) {
        if (body && line.startsWith(u"| `"_s))
            names << backticked(line.section(u'|', 1, 1));
        body = body || line.startsWith(u"| ---"_s);
    }
    section.replace(u'\n', u' ');
    for (const QString& opening : {u"Names that only `--action=` takes:"_s, u"desktop file's actions by their own names:"_s}) {
        const qsizetype from = section.indexOf(opening);
        if (from < 0)
            return {};
        const qsizetype to = section.indexOf(u". "_s, from);
        names << backticked(section.mid(from + opening.size(), to - from - opening.size()));
    }
    return names;
}

} // namespace

// Names from outside find their rows exactly; each id, hot key and menu entry has one row.
TEST(Actions, EveryIdFindsItsOneRow)
{
    QSet<QString> raws, desktopIds;
    for (const ActionInfo& info : actionTable()) {
        const std::string name = info.raw().toString().toStdString();
        EXPECT_FALSE(raws.contains(info.raw().toString())) << name;
        raws.insert(info.raw().toString());
        EXPECT_EQ(actionFromRaw(info.raw()), info.action) << name;
        EXPECT_EQ(actionFromRaw(info.raw().toString().toUpper()), std::nullopt) << name;
        // Every row is reachable by name ("--action=NAME", ActivateAction, a notification's route).
        EXPECT_EQ(requestedAction(info.raw()), info.action) << name;
        EXPECT_FALSE(info.title().isEmpty()) << name;
        if (!info.desktopId().isEmpty()) {
            desktopIds.insert(info.desktopId().toString());
            EXPECT_EQ(actionForDesktopId(info.desktopId()), info.action) << name;
        }
        if (info.menuItem) {
            EXPECT_EQ(info.symbol, systemImage(*info.menuItem)) << name;
            EXPECT_TRUE(info.named) << name;
        }
    }
    EXPECT_EQ(raws.size(), qsizetype(actionTable().size()));
    EXPECT_EQ(actionFromRaw(u""), std::nullopt);
    EXPECT_EQ(actionForDesktopId(u""), std::nullopt);
    EXPECT_EQ(actionForDesktopId(u"captureArea"), std::nullopt);
    EXPECT_EQ(requestedAction(u"capture"), std::nullopt);
    EXPECT_EQ(requestedAction(u""), std::nullopt);

    const QStringList launcher = desktopFileActionIds();
    EXPECT_EQ(QSet<QString>(launcher.begin(), launcher.end()), desktopIds);
    QStringList ordered;
    for (const std::optional<Action> action : kDesktopActionOrder)
        if (action)
            ordered << actionInfo(*action).desktopId().toString();
    EXPECT_EQ(ordered, launcher);

    for (const ShortcutActionInfo& hotKey : kShortcutActions) {
        int rows = 0;
        for (const ActionInfo& info : actionTable())
            rows += info.hotKey == hotKey.action;
        EXPECT_EQ(rows, 1) << hotKey.label.toString().toStdString();
    }
    for (const MenuBarItemKindInfo& item : kMenuBarItemKinds) {
        int rows = 0;
        for (const ActionInfo& info : actionTable())
            rows += info.menuItem == item.kind;
        EXPECT_EQ(rows, 1) << item.raw.toString().toStdString();
    }
}

// A row that needs the view model does nothing without one; the others run.
TEST(Actions, RowsThatNeedTheViewModelWaitForIt)
{
    std::vector<std::optional<PreferencesTab>> opened;
    ActionContext context;
    context.openPreferences = [&opened](std::optional<PreferencesTab> tab) { opened.push_back(tab); };
    for (const Action action : {Action::captureArea, Action::captureFullscreen, Action::recordScreen, Action::grantPermission})
        runAction(action, context);  // would dereference the missing view model
    EXPECT_TRUE(opened.empty());
    runAction(*actionForDesktopId(u"preferences"), context);
    EXPECT_EQ(opened, (std::vector<std::optional<PreferencesTab>>{PreferencesTab::general}));
}

// Where the desktop lets no program set global shortcuts, the pane lists a launch for each one:
// every shortcut's action can be named by "--action=NAME".
TEST(Actions, EveryGlobalShortcutFiresAnActionALaunchCanName)
{
    EXPECT_EQ(actionForShortcut(GlobalShortcutKind::area), Action::captureArea);
    EXPECT_EQ(actionForShortcut(GlobalShortcutKind::fullscreen), Action::captureFullscreen);
    for (const auto& info : kGlobalShortcutKinds) {
        SCOPED_TRACE(toRaw(info.kind).toString().toStdString());
        const auto action = actionForShortcut(info.kind);
        ASSERT_TRUE(action);
        EXPECT_EQ(requestedAction(toRaw(*action)), action);
    }
}

// "--action=NAME" takes a row's raw id or desktop id, nothing else; the launcher's help and the
// README name exactly these, each once.
TEST(Actions, TheLauncherTheHelpAndTheReadmeTakeTheTablesNames)
{
    QStringList table;
    for (const ActionInfo& info : actionTable()) {
        const std::string raw = info.raw().toString().toStdString();
        EXPECT_EQ(ActionNames::named(raw), info.action) << raw;
        table << info.raw().toString();
        if (!info.desktopId().isEmpty()) {
            const std::string id = info.desktopId().toString().toStdString();
            EXPECT_EQ(ActionNames::named(id), info.action) << id;
            table << info.desktopId().toString();
        }
    }
    for (const char* other : {"", "captureFulscreen", "CaptureFullscreen", "captureFullscreen ", "Capture", "yield-to-production"})
        EXPECT_EQ(ActionNames::named(other), std::nullopt) << other;
    const QSet<QString> names(table.begin(), table.end());
    ASSERT_EQ(names.size(), table.size());

    const std::string usage = LaunchOptions::usage();
    const QString help = QString::fromStdString(usage.substr(usage.find("\nActions:\n") + 10));
    const QStringList helpNames = help.split(QRegularExpression(u"[,\\s]+"_s), Qt::SkipEmptyParts);
    EXPECT_EQ(helpNames.size(), table.size()) << usage;
    EXPECT_EQ(QSet<QString>(helpNames.begin(), helpNames.end()), names) << usage;
    for (const QString& line : QString::fromStdString(usage).split(u'\n'))
        EXPECT_LE(line.size(), 78) << line.toStdString();

    const QStringList readme = readmeActionNames();
    EXPECT_EQ(readme.size(), table.size()) << readme.join(u", "_s).toStdString();
    EXPECT_EQ(QSet<QString>(readme.begin(), readme.end()), names) << readme.join(u", "_s).toStdString();
}
