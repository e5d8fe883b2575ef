#include "Features/Annotate/Models/MockupPreset.h"
#include "Features/Annotate/Services/DefaultPresets.h"

#include <QJsonDocument>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(MockupPreset, BuiltInsInDisplayOrder)
{
    const auto& all = DefaultPresets::all();
    ASSERT_EQ(all.size(), 8);
    const MockupPreset* builtIns[] = {&MockupPreset::flat(),          &MockupPreset::leftTilt(),
                                      &MockupPreset::rightTilt(),     &MockupPreset::topView(),
                                      &MockupPreset::isometricLeft(), &MockupPreset::isometricRight(),
                                      &MockupPreset::heroShot(),      &MockupPreset::dramatic()};
    QSet<QUuid> ids;
    for (qsizetype i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i], *builtIns[i]);
        ids.insert(all[i].id);
    }
    EXPECT_EQ(ids.size(), 8);
    EXPECT_EQ(all.front().name, u"Flat"_s);
    EXPECT_EQ(all.back().name, u"Dramatic"_s);
    EXPECT_EQ(MockupPreset::flat().id, MockupPreset::flat().id);

    const auto& hero = MockupPreset::heroShot();
    EXPECT_EQ(hero.rotationZ, 2);
    EXPECT_EQ(hero.padding, 100);
    EXPECT_EQ(MockupPreset::leftTilt().rotationY, -15);
    EXPECT_EQ(MockupPreset::dramatic().perspective, 0.2);
}

TEST(MockupPreset, EqualityAndHash)
{
    MockupPreset copy = MockupPreset::flat();
    EXPECT_EQ(copy, MockupPreset::flat());
    copy.id = QUuid::createUuid();
    EXPECT_NE(copy, MockupPreset::flat());

    MockupPreset positive {QUuid::createUuid(), u"x"_s, 0, 0, 0, 0.5, 40};
    MockupPreset negative = positive;
    negative.rotationX = -0.0;
    EXPECT_EQ(positive, negative);
    EXPECT_EQ(qHash(positive), qHash(negative));
}

TEST(MockupPreset, JsonRequiresEveryKey)
{
    const QJsonObject stored = MockupPreset::heroShot().toJson();
    EXPECT_EQ(stored.keys(), (QStringList {u"id"_s, u"name"_s, u"padding"_s, u"perspective"_s, u"rotationX"_s,
                                           u"rotationY"_s, u"rotationZ"_s}));
    EXPECT_EQ(MockupPreset::fromJson(stored), MockupPreset::heroShot());
    for (const QString& key : stored.keys()) {
        QJsonObject missing = stored;
        missing.remove(key);
        EXPECT_FALSE(MockupPreset::fromJson(missing)) << key.toStdString();
    }
}
