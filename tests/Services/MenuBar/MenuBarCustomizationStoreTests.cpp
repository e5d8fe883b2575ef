#include "Services/MenuBar/MenuBarCustomizationStore.h"

#include "Platform/Core/UserDefaults.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using K = MenuBarItemKind;

namespace {

QStringList names(const std::vector<K>& kinds)
{
    QStringList out;
    for (K k : kinds)
        out << toRaw(k).toString();
    return out;
}

QStringList storedStrings(const UserDefaults& d, const QString& key)
{
    QStringList out;
    for (const QVariant& v : d.array(key).value_or(QVariantList()))
        out << v.toString();
    return out;
}

QVariantList list(const QStringList& strings)
{
    QVariantList out;
    for (const QString& s : strings)
        out << s;
    return out;
}

const QStringList kDefaultOrder{
    u"captureArea"_s,    u"scrollingCapture"_s,  u"captureOCR"_s,          u"captureAreaAnnotate"_s, u"captureApplication"_s,
    u"captureFullscreen"_s, u"captureActiveWindow"_s, u"captureSmartElement"_s, u"captureObjectCutout"_s, u"recordScreen"_s,
    u"recordApplication"_s, u"openAnnotate"_s,    u"combineImages"_s,       u"editVideo"_s,           u"cloudUploads"_s,
    u"openHistory"_s,    u"shortcutList"_s,
};

} // namespace

TEST(MenuBarItemKind, RawValuesRoundTripAndNothingElseIsAKind)
{
    EXPECT_EQ(kMenuBarItemKinds.size(), 18u);
    for (std::size_t i = 0; i < kMenuBarItemKinds.size(); ++i) {
        const K kind = kMenuBarItemKinds[i].kind;
        EXPECT_EQ(std::size_t(kind), i);
        EXPECT_EQ(menuBarItemKindFromRaw(toRaw(kind)), kind);
    }
    for (const auto& g : kMenuBarItemGroups)
        EXPECT_EQ(menuBarItemGroupFromRaw(toRaw(g.group)), g.group);
    for (const auto& s : kMenuBarIconStyles) {
        EXPECT_EQ(menuBarIconStyleFromRaw(toRaw(s.style)), s.style);
        EXPECT_EQ(id(s.style), s.raw);
    }
    for (QStringView bogus : {u"captureScrolling", u"Dezavovuru", u"", u"CaptureArea", u"checkforupdates"})
        EXPECT_EQ(menuBarItemKindFromRaw(bogus), std::nullopt) << bogus.toString().toStdString();
    EXPECT_EQ(menuBarItemGroupFromRaw(u"Tools"), std::nullopt);
    EXPECT_EQ(menuBarIconStyleFromRaw(u"default_"), std::nullopt);
    EXPECT_EQ(toRaw(MenuBarIconStyle::default_), u"default");
    EXPECT_EQ(symbolName(MenuBarIconStyle::cameraFill), std::optional<QStringView>(u"camera.fill"));
    EXPECT_EQ(symbolName(MenuBarIconStyle::custom), std::nullopt);
    EXPECT_EQ(symbolName(MenuBarIconStyle::default_), std::nullopt);
}

TEST(MenuBarItemKind, GroupsTitlesAndImages)
{
    const struct {
        K kind;
        std::optional<MenuBarItemGroup> group;
        QString title;
        QString image;
    } cases[] = {
        {K::captureArea, MenuBarItemGroup::capture, u"Dezavovuru"_s, u"scissors"_s},
        {K::captureApplication, MenuBarItemGroup::capture, u"Application Capture"_s, u"macwindow"_s},
        {K::captureObjectCutout, MenuBarItemGroup::capture, u"Capture Subject"_s, u"person.crop.rectangle"_s},
        {K::recordApplication, MenuBarItemGroup::recording, u"Application Recording"_s, u"square.on.square"_s},
        {K::combineImages, MenuBarItemGroup::tools, u"Combine Images"_s, u"rectangle.3.group"_s},
        {K::editVideo, MenuBarItemGroup::tools, u"Edit Video..."_s, u"film"_s},
        {K::checkForUpdates, std::nullopt, u"Check for Updates..."_s, u"arrow.triangle.2.circlepath"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(group(c.kind), c.group) << toRaw(c.kind).toString().toStdString();
        EXPECT_EQ(settingsTitle(c.kind), c.title);
        EXPECT_EQ(systemImage(c.kind), c.image);
    }
    for (const auto& info : kMenuBarItemKinds) {
        const bool updates = info.kind == K::checkForUpdates;
        EXPECT_EQ(isCustomizable(info.kind), !updates);
        EXPECT_EQ(isHideableOnly(info.kind), updates);
        EXPECT_FALSE(settingsTitle(info.kind).isEmpty());
    }
}

TEST(MenuBarCustomizationStore, FirstLaunchTakesTheDefaultsAndWritesNothing)
{
    UserDefaults d{QString()};
    MenuBarCustomizationStore store(d);
    EXPECT_EQ(names(store.itemOrder()), kDefaultOrder);
    EXPECT_EQ(store.hiddenItems(), MenuBarCustomizationStore::defaultHiddenItems());
    EXPECT_EQ(store.hiddenItems().size(), 12u);
    EXPECT_EQ(store.iconStyle(), MenuBarIconStyle::default_);
    EXPECT_TRUE(d.storedKeys().isEmpty());
    EXPECT_EQ(names(store.orderedVisibleItems(MenuBarItemGroup::capture)),
              (QStringList{u"captureArea"_s, u"scrollingCapture"_s, u"captureOCR"_s}));
    EXPECT_EQ(names(store.orderedVisibleItems(MenuBarItemGroup::recording)), QStringList{u"recordScreen"_s});
    EXPECT_EQ(names(store.orderedVisibleItems(MenuBarItemGroup::tools)), QStringList{u"openHistory"_s});
    EXPECT_EQ(store.orderedItems(MenuBarItemGroup::tools).size(), 6u);
    EXPECT_FALSE(store.isHidden(K::checkForUpdates));
}

TEST(MenuBarCustomizationStore, StoredValuesAreNormalised)
{
    const QStringList rest = [] {
        QStringList r = kDefaultOrder;
        r.removeAll(u"openHistory"_s);
        r.removeAll(u"captureArea"_s);
        return r;
    }();
    const struct {
        QVariant order;
        QStringList expectedOrder;
    } orders[] = {
        {QVariant(), kDefaultOrder},
        {list({u"openHistory"_s, u"bogus"_s, u"captureArea"_s, u"openHistory"_s, u"checkForUpdates"_s}),
         QStringList{u"openHistory"_s, u"captureArea"_s} + rest},
        {list({}), kDefaultOrder},
        {QVariant(u"captureArea"_s), kDefaultOrder},                         // not an array
        {QVariantList{u"openHistory"_s, 3}, kDefaultOrder},                  // not an array of texts
    };
    for (const auto& c : orders) {
        UserDefaults d{QString()};
        if (c.order.isValid())
            d.set(u"menuBar.itemOrder"_s, c.order);
        EXPECT_EQ(names(MenuBarCustomizationStore(d).itemOrder()), c.expectedOrder) << c.order.toString().toStdString();
    }

    const struct {
        QVariant hidden;
        std::set<K> expected;
    } hiddens[] = {
        {QVariant(), MenuBarCustomizationStore::defaultHiddenItems()},
        {list({}), {}},
        {list({u"shortcutList"_s, u"nothing"_s}), {K::shortcutList}},
        {list({u"checkForUpdates"_s}), {K::checkForUpdates}},
        {QVariant(true), MenuBarCustomizationStore::defaultHiddenItems()},
    };
    for (const auto& c : hiddens) {
        UserDefaults d{QString()};
        if (c.hidden.isValid())
            d.set(u"menuBar.hiddenItems"_s, c.hidden);
        EXPECT_EQ(MenuBarCustomizationStore(d).hiddenItems(), c.expected);
    }

    const struct {
        QVariant style;
        MenuBarIconStyle expected;
    } styles[] = {
        {QVariant(), MenuBarIconStyle::default_},
        {QVariant(u"scissors"_s), MenuBarIconStyle::scissors},
        {QVariant(u"custom"_s), MenuBarIconStyle::custom},
        {QVariant(u"Scissors"_s), MenuBarIconStyle::default_},
        {QVariant(7), MenuBarIconStyle::default_},
    };
    for (const auto& c : styles) {
        UserDefaults d{QString()};
        if (c.style.isValid())
            d.set(u"menuBar.iconStyle"_s, c.style);
        EXPECT_EQ(MenuBarCustomizationStore(d).iconStyle(), c.expected) << c.style.toString().toStdString();
    }
}

TEST(MenuBarCustomizationStore, EveryChangeWritesAllThreeKeysHiddenSorted)
{
    UserDefaults d{QString()};
    MenuBarCustomizationStore store(d);
    QSignalSpy changed(&store, &MenuBarCustomizationStore::changed);
    store.setHidden(K::recordScreen, true);
    EXPECT_EQ(changed.size(), 1);
    const QStringList hidden = storedStrings(d, u"menuBar.hiddenItems"_s);
    EXPECT_EQ(hidden.size(), 13);
    EXPECT_EQ(hidden.mid(0, 3), (QStringList{u"captureActiveWindow"_s, u"captureApplication"_s, u"captureAreaAnnotate"_s}));
    QStringList sorted = hidden;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(hidden, sorted);
    EXPECT_TRUE(hidden.contains(u"recordScreen"_s));
    EXPECT_EQ(storedStrings(d, u"menuBar.itemOrder"_s), kDefaultOrder);
    EXPECT_EQ(d.string(u"menuBar.iconStyle"_s), u"default"_s);

    store.setHidden(K::checkForUpdates, true);
    EXPECT_TRUE(storedStrings(d, u"menuBar.hiddenItems"_s).contains(u"checkForUpdates"_s));
    EXPECT_FALSE(storedStrings(d, u"menuBar.itemOrder"_s).contains(u"checkForUpdates"_s));
    store.setHidden(K::recordScreen, false);
    EXPECT_FALSE(store.isHidden(K::recordScreen));

    store.setIconStyle(MenuBarIconStyle::photoOnRectangle);
    EXPECT_EQ(d.string(u"menuBar.iconStyle"_s), u"photoOnRectangle"_s);
    // A new store reads back what was written.
    MenuBarCustomizationStore again(d);
    EXPECT_EQ(again.hiddenItems(), store.hiddenItems());
    EXPECT_EQ(again.iconStyle(), MenuBarIconStyle::photoOnRectangle);

    store.resetToDefaults();
    EXPECT_EQ(store.hiddenItems(), MenuBarCustomizationStore::defaultHiddenItems());
    EXPECT_EQ(store.iconStyle(), MenuBarIconStyle::default_);
    EXPECT_EQ(d.string(u"menuBar.iconStyle"_s), u"default"_s);
}

TEST(MenuBarCustomizationStore, MovingRowsReordersOnlyTheirGroupsSlots)
{
    const QStringList tools{u"openAnnotate"_s, u"combineImages"_s, u"editVideo"_s, u"cloudUploads"_s, u"openHistory"_s, u"shortcutList"_s};
    const struct {
        std::set<int> from;
        int to;
        QStringList expected;
    } cases[] = {
        {{0}, 3, {u"combineImages"_s, u"editVideo"_s, u"openAnnotate"_s, u"cloudUploads"_s, u"openHistory"_s, u"shortcutList"_s}},
        {{5}, 0, {u"shortcutList"_s, u"openAnnotate"_s, u"combineImages"_s, u"editVideo"_s, u"cloudUploads"_s, u"openHistory"_s}},
        {{0, 2}, 6, {u"combineImages"_s, u"cloudUploads"_s, u"openHistory"_s, u"shortcutList"_s, u"openAnnotate"_s, u"editVideo"_s}},
        {{4, 5}, 1, {u"openAnnotate"_s, u"openHistory"_s, u"shortcutList"_s, u"combineImages"_s, u"editVideo"_s, u"cloudUploads"_s}},
        {{2}, 2, tools},
        {{2}, 3, tools},
        {{1}, 99, {u"openAnnotate"_s, u"editVideo"_s, u"cloudUploads"_s, u"openHistory"_s, u"shortcutList"_s, u"combineImages"_s}},
    };
    for (const auto& c : cases) {
        UserDefaults d{QString()};
        // A stored order that interleaves the groups, so the slots are visible.
        d.set(u"menuBar.itemOrder"_s, list({u"openHistory"_s, u"captureArea"_s, u"recordScreen"_s}));
        MenuBarCustomizationStore store(d);
        const std::vector<K> before = store.itemOrder();
        std::vector<K> toolsBefore = store.orderedItems(MenuBarItemGroup::tools);
        // Put the tools into the table's starting order first.
        store.applyConfiguration(std::vector<K>{K::openAnnotate, K::captureArea, K::recordScreen, K::combineImages,
                                                K::editVideo, K::cloudUploads, K::openHistory, K::shortcutList},
                                 std::nullopt, std::nullopt);
        ASSERT_EQ(names(store.orderedItems(MenuBarItemGroup::tools)), tools);
        const std::vector<K> flat = store.itemOrder();

        store.moveItem(c.from, c.to, MenuBarItemGroup::tools);
        EXPECT_EQ(names(store.orderedItems(MenuBarItemGroup::tools)), c.expected) << c.to;
        // Other groups keep their kinds in their slots.
        for (std::size_t i = 0; i < flat.size(); ++i) {
            if (group(flat[i]) != MenuBarItemGroup::tools)
                EXPECT_EQ(store.itemOrder()[i], flat[i]) << i;
            else
                EXPECT_EQ(group(store.itemOrder()[i]), MenuBarItemGroup::tools) << i;
        }
        EXPECT_EQ(storedStrings(d, u"menuBar.itemOrder"_s), names(store.itemOrder()));
        (void)before;
        (void)toolsBefore;
    }

    // No rows: nothing changes, nothing is written.
    UserDefaults d{QString()};
    MenuBarCustomizationStore store(d);
    store.moveItem({}, 2, MenuBarItemGroup::capture);
    EXPECT_TRUE(d.storedKeys().isEmpty());
}

TEST(MenuBarCustomizationStore, ConfigurationValuesReplaceWhatTheyName)
{
    UserDefaults d{QString()};
    MenuBarCustomizationStore store(d);
    store.applyConfiguration(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(storedStrings(d, u"menuBar.itemOrder"_s), kDefaultOrder);
    EXPECT_EQ(storedStrings(d, u"menuBar.hiddenItems"_s).size(), 12);
    EXPECT_EQ(d.string(u"menuBar.iconStyle"_s), u"default"_s);

    store.applyConfiguration(std::vector<K>{K::openHistory, K::recordScreen}, std::set<K>{K::checkForUpdates, K::captureArea},
                             MenuBarIconStyle::custom);
    const QStringList order = names(store.itemOrder());
    EXPECT_EQ(order.size(), 17);
    EXPECT_EQ(order.mid(0, 3), (QStringList{u"openHistory"_s, u"recordScreen"_s, u"captureArea"_s}));
    EXPECT_EQ(store.hiddenItems(), (std::set<K>{K::checkForUpdates, K::captureArea}));
    EXPECT_EQ(storedStrings(d, u"menuBar.hiddenItems"_s), (QStringList{u"captureArea"_s, u"checkForUpdates"_s}));
    EXPECT_EQ(store.iconStyle(), MenuBarIconStyle::custom);
}
