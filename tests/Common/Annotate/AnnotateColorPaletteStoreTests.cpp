#include "Common/Annotate/AnnotateColorPaletteStore.h"
#include "Platform/Core/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using PaletteRole = AnnotateColorPaletteRole;

namespace {

QColor rgba(double r, double g, double b, double a = 1)
{
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}

// The store over settings in a temporary folder; restart() reads them as the next launch would.
struct PaletteStore {
    QTemporaryDir dir;
    std::unique_ptr<UserDefaults> defaults = std::make_unique<UserDefaults>(dir.filePath(u"defaults.json"_s));
    QStringList output;
    std::unique_ptr<AnnotateColorPaletteStore> store = make();

    std::unique_ptr<AnnotateColorPaletteStore> make()
    {
        return std::make_unique<AnnotateColorPaletteStore>(*defaults, [this](const QString& line) { output.append(line); });
    }
    AnnotateColorPaletteStore& restart()
    {
        store.reset();
        defaults = std::make_unique<UserDefaults>(dir.filePath(u"defaults.json"_s));
        store = make();
        return *store;
    }
    QJsonDocument stored(const QString& key) const { return QJsonDocument::fromJson(defaults->data(key).value_or(QByteArray())); }
};

// Components rounded to the three decimals the tests use, for comparing through float storage.
QList<QList<double>> components(const QList<QColor>& colors)
{
    QList<QList<double>> out;
    for (const QColor& c : colors) {
        const auto round = [](double v) { return std::round(v * 1000) / 1000; };
        out.append({round(c.redF()), round(c.greenF()), round(c.blueF()), round(c.alphaF())});
    }
    return out;
}

QByteArray colorArray(int count)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(QJsonObject{{u"red"_s, i / 100.0}, {u"green"_s, 0.5}, {u"blue"_s, 0.5}, {u"alpha"_s, 1}});
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

}  // namespace

TEST(AnnotateColorPaletteStore, CustomColorsRoundTripOldestFirstAndKeepTheNewest24)
{
    PaletteStore p;
    for (int i = 0; i < 25; ++i)
        p.store->addColor(rgba(i / 100.0, 0.5, 0.5));
    ASSERT_EQ(p.store->customColors().size(), 24);
    EXPECT_EQ(components(p.store->customColors()).front(), (QList<double>{0.01, 0.5, 0.5, 1}));

    const QJsonArray stored = p.stored(AnnotateColorPaletteStore::customColorsKey).array();
    ASSERT_EQ(stored.size(), 24);
    EXPECT_NEAR(stored.first()[u"red"_s].toDouble(), 0.01, 1e-4);
    EXPECT_NEAR(stored.last()[u"red"_s].toDouble(), 0.24, 1e-4);

    const auto before = components(p.store->customColors());
    EXPECT_EQ(components(p.restart().customColors()), before);
}

TEST(AnnotateColorPaletteStore, AddingAColorThatMatchesChangesNothing)
{
    const struct {
        const char* name;
        QColor added;
        bool added_;
    } cases[] = {
        {"0.0005 off in every component", rgba(0.5005, 0.3005, 0.2005, 0.9995), false},
        {"0.002 off in one component", rgba(0.502, 0.3, 0.2), true},
        {"fully transparent", rgba(0, 0, 0, 0), false},
        {"no sRGB form", QColor(), false},
    };
    for (const auto& c : cases) {
        PaletteStore p;
        p.store->addColor(rgba(0.5, 0.3, 0.2));
        p.defaults->remove(AnnotateColorPaletteStore::customColorsKey);
        p.store->addColor(c.added);
        EXPECT_EQ(p.store->customColors().size(), c.added_ ? 2 : 1) << c.name;
        EXPECT_EQ(p.defaults->hasStoredValue(AnnotateColorPaletteStore::customColorsKey), c.added_) << c.name;
    }
}

TEST(AnnotateColorPaletteStore, MatchingAndClearAreWithinAThousandth)
{
    const struct {
        std::optional<QColor> a;
        QColor b;
        bool match;
    } cases[] = {
        {rgba(0.5, 0.5, 0.5), rgba(0.5009, 0.4991, 0.5, 0.9991), true},
        {rgba(0.5, 0.5, 0.5), rgba(0.5011, 0.5, 0.5), false},
        {std::nullopt, rgba(0.5, 0.5, 0.5), false},
        {QColor(), QColor(), true},
        {QColor(), rgba(0, 0, 0, 0), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnnotateColorPaletteStore::colorsMatch(c.a, c.b), c.match) << c.b.name(QColor::HexArgb).toStdString();

    EXPECT_TRUE(AnnotateColorPaletteStore::isClear(rgba(1, 0, 0, 0.0009)));
    EXPECT_FALSE(AnnotateColorPaletteStore::isClear(rgba(1, 0, 0, 0.0015)));
    EXPECT_FALSE(AnnotateColorPaletteStore::isClear(QColor()));
}

TEST(AnnotateColorPaletteStore, FavouritesPerRoleUpToFourIncludingClear)
{
    PaletteStore p;
    AnnotateColorPaletteStore& s = *p.store;
    s.addFavorite(rgba(0, 0, 0, 0), PaletteRole::textBackground);
    for (int i = 1; i <= 5; ++i)
        s.addFavorite(rgba(i / 10.0, 0, 0), PaletteRole::annotationStroke);
    EXPECT_TRUE(s.isFavorite(rgba(0, 0, 0, 0), PaletteRole::textBackground));
    EXPECT_FALSE(s.isFavorite(rgba(0, 0, 0, 0), PaletteRole::annotationStroke));
    EXPECT_EQ(components(s.favoriteColors(PaletteRole::annotationStroke)),
              (QList<QList<double>>{{0.1, 0, 0, 1}, {0.2, 0, 0, 1}, {0.3, 0, 0, 1}, {0.4, 0, 0, 1}}));

    // A favourite of another role dropped on a full role changes nothing.
    const auto payload = AnnotateColorDragPayload::make(rgba(0, 0, 0, 0), PaletteRole::textBackground).value();
    s.acceptFavoriteDrop(payload, PaletteRole::annotationStroke);
    EXPECT_EQ(s.favoriteColors(PaletteRole::annotationStroke).size(), 4);

    const QJsonObject stored = p.stored(AnnotateColorPaletteStore::favoriteColorsKey).object();
    EXPECT_EQ(stored.keys(), QStringList({u"annotationStroke"_s, u"textBackground"_s}));
    const auto strokeFavourites = components(s.favoriteColors(PaletteRole::annotationStroke));
    AnnotateColorPaletteStore& next = p.restart();
    EXPECT_EQ(components(next.favoriteColors(PaletteRole::annotationStroke)), strokeFavourites);
    EXPECT_EQ(next.favoriteColors(PaletteRole::textBackground).size(), 1);
    EXPECT_TRUE(next.favoriteColors(PaletteRole::canvasBackground).isEmpty());
}

TEST(AnnotateColorPaletteStore, RemovingACustomColorRemovesItFromEveryRole)
{
    PaletteStore p;
    AnnotateColorPaletteStore& s = *p.store;
    const QColor teal = rgba(0, 0.5, 0.5);
    s.addColor(teal);
    s.addFavorite(teal, PaletteRole::canvasBackground);
    s.addFavorite(teal, PaletteRole::annotationFill);
    s.addFavorite(rgba(1, 1, 0), PaletteRole::annotationFill);
    s.removeColor(rgba(0.0004, 0.5, 0.5));
    EXPECT_TRUE(s.customColors().isEmpty());
    EXPECT_TRUE(s.favoriteColors(PaletteRole::canvasBackground).isEmpty());
    EXPECT_EQ(s.favoriteColors(PaletteRole::annotationFill).size(), 1);
    EXPECT_EQ(p.stored(AnnotateColorPaletteStore::favoriteColorsKey).object().keys(), QStringList{u"annotationFill"_s});
}

TEST(AnnotateColorPaletteStore, DropsReorderFavouritesOfTheSameRole)
{
    const QColor a = rgba(0.1, 0, 0), b = rgba(0.2, 0, 0), c = rgba(0.3, 0, 0);
    const struct {
        const char* name;
        QColor dragged;
        std::optional<PaletteRole> from;
        std::optional<QColor> onto;  // none: the empty slot
        QList<QList<double>> result;
        bool writes;
    } cases[] = {
        {"first onto the empty slot", a, PaletteRole::annotationStroke, std::nullopt, {{0.2, 0, 0, 1}, {0.3, 0, 0, 1}, {0.1, 0, 0, 1}}, true},
        {"first onto the third", a, PaletteRole::annotationStroke, c, {{0.3, 0, 0, 1}, {0.2, 0, 0, 1}, {0.1, 0, 0, 1}}, true},
        {"last onto the empty slot", c, PaletteRole::annotationStroke, std::nullopt, {{0.1, 0, 0, 1}, {0.2, 0, 0, 1}, {0.3, 0, 0, 1}}, false},
        {"onto itself", b, PaletteRole::annotationStroke, b, {{0.1, 0, 0, 1}, {0.2, 0, 0, 1}, {0.3, 0, 0, 1}}, false},
        {"another role's onto the first", rgba(0, 0, 1), PaletteRole::annotationFill, a,
         {{0.1, 0, 0, 1}, {0.2, 0, 0, 1}, {0.3, 0, 0, 1}, {0, 0, 1, 1}}, true},
        {"a plain swatch onto the empty slot", rgba(0, 1, 0), std::nullopt, std::nullopt,
         {{0.1, 0, 0, 1}, {0.2, 0, 0, 1}, {0.3, 0, 0, 1}, {0, 1, 0, 1}}, true},
    };
    for (const auto& t : cases) {
        PaletteStore p;
        AnnotateColorPaletteStore& s = *p.store;
        for (const QColor& color : {a, b, c})
            s.addFavorite(color, PaletteRole::annotationStroke);
        p.defaults->remove(AnnotateColorPaletteStore::favoriteColorsKey);
        const auto payload = AnnotateColorDragPayload::make(t.dragged, t.from).value();
        if (t.onto)
            s.acceptFavoriteDrop(payload, PaletteRole::annotationStroke, *t.onto);
        else
            s.acceptFavoriteDrop(payload, PaletteRole::annotationStroke);
        EXPECT_EQ(components(s.favoriteColors(PaletteRole::annotationStroke)), t.result) << t.name;
        EXPECT_EQ(p.defaults->hasStoredValue(AnnotateColorPaletteStore::favoriteColorsKey), t.writes) << t.name;
    }
}

TEST(AnnotateColorPaletteStore, StoredDataIsSanitisedOrRemovedAtStart)
{
    PaletteStore p;
    p.defaults->set(AnnotateColorPaletteStore::customColorsKey, colorArray(30));
    p.restart();
    EXPECT_EQ(p.store->customColors().size(), 24);
    EXPECT_EQ(p.defaults->data(AnnotateColorPaletteStore::customColorsKey), colorArray(30));

    const struct {
        const char* name;
        QByteArray favourites;
        qsizetype strokeFavourites;
        bool kept;
    } cases[] = {
        {"corrupt bytes", "{not json", 0, false},
        {"a member that is no colour list", R"({"annotationStroke":[{"red":1,"green":0,"blue":0,"alpha":1}],"other":3})", 0, false},
        {"unknown names are ignored", R"({"annotationStroke":[{"red":1,"green":0,"blue":0,"alpha":1}],"other":[]})", 1, true},
        {"duplicates dropped", R"({"annotationStroke":[{"red":1,"green":0,"blue":0,"alpha":1},{"red":1,"green":0,"blue":0,"alpha":1}]})", 1, true},
    };
    for (const auto& c : cases) {
        p.defaults->set(AnnotateColorPaletteStore::favoriteColorsKey, c.favourites);
        p.defaults->set(AnnotateColorPaletteStore::customColorsKey, QByteArray("[1]"));
        AnnotateColorPaletteStore& s = p.restart();
        EXPECT_EQ(s.favoriteColors(PaletteRole::annotationStroke).size(), c.strokeFavourites) << c.name;
        EXPECT_EQ(p.defaults->hasStoredValue(AnnotateColorPaletteStore::favoriteColorsKey), c.kept) << c.name;
        EXPECT_TRUE(s.customColors().isEmpty());
        EXPECT_FALSE(p.defaults->hasStoredValue(AnnotateColorPaletteStore::customColorsKey));
    }
}

TEST(AnnotateColorDragPayload, PlainTextRoundTrip)
{
    const auto payload = AnnotateColorDragPayload::make(rgba(0.25, 0.5, 0.75, 0.5), PaletteRole::textBackground).value();
    const QString text = payload.encodedPlainText();
    EXPECT_TRUE(text.startsWith(u"com.didorazozavoru.annotate-color|"_s));
    EXPECT_EQ(AnnotateColorDragPayload::parsePlainText(text), payload);

    std::unique_ptr<QMimeData> data(AnnotateColorDragPayload::mimeData(rgba(0.25, 0.5, 0.75, 0.5), PaletteRole::textBackground));
    EXPECT_EQ(data->formats(), AnnotateColorDragPayload::supportedContentTypes);
    EXPECT_EQ(AnnotateColorDragPayload::load(*data), payload);

    std::unique_ptr<QMimeData> noColor(AnnotateColorDragPayload::mimeData(QColor(), std::nullopt));
    EXPECT_FALSE(AnnotateColorDragPayload::canLoad(*noColor));
    EXPECT_EQ(AnnotateColorDragPayload::load(*noColor), std::nullopt);
}

TEST(AnnotateColorDragPayload, ParsingRejectsAnythingButTheExactForm)
{
    const auto encode = [](const QByteArray& json) { return QString::fromLatin1(json.toBase64()); };
    const QByteArray plain = R"({"red":0.1,"green":0.2,"blue":0.3,"alpha":1})";
    const QString marker = u"com.didorazozavoru.annotate-color|"_s;
    const QString good = marker + encode(plain);
    QString b64 = encode(plain);
    const QString withBar = marker + b64.insert(4, u'|');

    const struct {
        const char* name;
        QString text;
        bool parses;
        std::optional<PaletteRole> role;
    } cases[] = {
        {"without a source role", good, true, std::nullopt},
        {"with a source role", marker + encode(R"({"red":0,"green":0,"blue":0,"alpha":1,"sourceFavoriteRole":"annotationFill"})"),
         true, PaletteRole::annotationFill},
        {"marker changed", u"com.didorazozavoru.annotate-colour|"_s + encode(plain), false, std::nullopt},
        {"marker in upper case", u"COM.didorazozavoru.annotate-color|"_s + encode(plain), false, std::nullopt},
        {"a second bar in the Base64", withBar, false, std::nullopt},
        {"no bar", u"com.didorazozavoru.annotate-color"_s + encode(plain), false, std::nullopt},
        {"marker alone", marker, false, std::nullopt},
        {"a role that names none", marker + encode(R"({"red":0,"green":0,"blue":0,"alpha":1,"sourceFavoriteRole":"stroke"})"),
         false, std::nullopt},
        {"a component missing", marker + encode(R"({"red":0,"green":0,"blue":0})"), false, std::nullopt},
        {"padding dropped", good.chopped(good.endsWith(u"=="_s) ? 2 : 1), false, std::nullopt},
        {"a line break", marker + QString::fromLatin1(plain.toBase64()).insert(8, u'\n'), false, std::nullopt},
        {"not JSON", marker + encode("hello"), false, std::nullopt},
    };
    ASSERT_TRUE(good.endsWith(u'='));
    for (const auto& c : cases) {
        const auto parsed = AnnotateColorDragPayload::parsePlainText(c.text);
        EXPECT_EQ(parsed.has_value(), c.parses) << c.name;
        if (parsed) {
            EXPECT_EQ(parsed->sourceFavoriteRole, c.role) << c.name;
        }
    }
}

TEST(AnnotateColorDragPayload, ColorIsClampedToTheUnitRange)
{
    const auto parsed = AnnotateColorDragPayload::parsePlainText(
        u"com.didorazozavoru.annotate-color|"_s
        + QString::fromLatin1(QByteArray(R"({"red":1.7,"green":-0.5,"blue":0.5,"alpha":2})").toBase64()));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->red, 1.7);
    EXPECT_EQ(components({parsed->color()}), (QList<QList<double>>{{1, 0, 0.5, 1}}));
}
