#include "Features/Preferences/Components/QuickAccessActionDragPayload.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using Payload = QuickAccessActionDragPayload;

TEST(QuickAccessActionDragPayload, EveryActionFromEverySourceRoundTrips)
{
    std::vector<Payload::Source> sources;
    for (const auto& slot : kQuickAccessActionSlots)
        sources.push_back(Payload::Preview{slot.slot});
    for (const auto direction : kQuickAccessSwipeDirections)
        sources.push_back(Payload::SwipePreview{direction});
    sources.push_back(Payload::ActionList{});
    int count = 0;
    for (const auto& source : sources)
        for (const auto& kind : kQuickAccessActionKinds) {
            const Payload payload{kind.kind, source};
            const QString text = payload.encoded();
            EXPECT_EQ(Payload::parse(text), payload) << text;
            // Through drag data as well.
            const std::unique_ptr<QMimeData> data(Payload::mimeData(kind.kind, source));
            EXPECT_EQ(Payload::load(data.get()), payload) << text;
            ++count;
        }
    EXPECT_EQ(count, 63);
}

TEST(QuickAccessActionDragPayload, TextsOfTheThreeFormsAndTheirSpellings)
{
    const struct {
        QString text;
        std::optional<Payload> expected;
    } cases[] = {
        {u"com.didorazozavoru.quick-access-action|preview|topLeading|edit"_s,
         Payload{QuickAccessActionKind::edit, Payload::Preview{QuickAccessActionSlot::topLeading}}},
        {u"com.didorazozavoru.quick-access-action|list|copy"_s, Payload{QuickAccessActionKind::copy, Payload::ActionList{}}},
        {u"com.didorazozavoru.quick-access-action|swipe|right|dismiss"_s,
         Payload{QuickAccessActionKind::dismiss, Payload::SwipePreview{QuickAccessSwipeDirection::right}}},
        // Empty fields are dropped before counting.
        {u"com.didorazozavoru.quick-access-action|list||copy"_s, Payload{QuickAccessActionKind::copy, Payload::ActionList{}}},
        {u"com.didorazozavoru.quick-access-action|list|copy|"_s, Payload{QuickAccessActionKind::copy, Payload::ActionList{}}},
        {u"|com.didorazozavoru.quick-access-action|swipe|left|pinToScreen"_s,
         Payload{QuickAccessActionKind::pinToScreen, Payload::SwipePreview{QuickAccessSwipeDirection::left}}},
        // Rejected.
        {u"com.didorazozavoru.quick-access-action|preview|centerTop"_s, std::nullopt},
        {u"com.didorazozavoru.quick-access-action|list|copy|edit"_s, std::nullopt},
        {u"com.didorazozavoru.quick-access-action|preview|centerTop|paste"_s, std::nullopt},
        {u"com.didorazozavoru.quick-access-action|preview|middle|copy"_s, std::nullopt},
        {u"com.didorazozavoru.quick-access-action|swipe|up|copy"_s, std::nullopt},
        {u"com.didorazozavoru.quick-access-action|list|Copy"_s, std::nullopt},
        {u"com.didorazozavoru.quick-access-action|preview|TopLeading|copy"_s, std::nullopt},
        {u"com.didorazozavoru.quick-access-reorder|list|copy"_s, std::nullopt},
        {u"com.didorazozavoru.quick-access-action|list"_s, std::nullopt},
        {u"com.didorazozavoru.quick-access-action"_s, std::nullopt},
        {u"com.didorazozavoru.quick-access-action|list|copy|edit|x"_s, std::nullopt},
        {u"com.didorazozavoru.quick-access-action|swipe|left|copy|"_s,
         Payload{QuickAccessActionKind::copy, Payload::SwipePreview{QuickAccessSwipeDirection::left}}},
        {u"com.didorazozavoru.quick-access-action |list|copy"_s, std::nullopt},
        {u"com.didorazozavoru.quick-access-action|list| copy"_s, std::nullopt},
        {u"|||"_s, std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Payload::parse(c.text), c.expected) << c.text;
}

TEST(QuickAccessActionDragPayload, DropDataIsTakenOnlyUnderItsTypeAndAsUtf8)
{
    const QByteArray good = "com.didorazozavoru.quick-access-action|list|copy";
    const struct {
        const char* name;
        QString format;
        QByteArray bytes;
        bool loads;
    } cases[] = {
        {"the payload type", u"com.didorazozavoru.quick-access-action"_s, good, true},
        {"plain text", u"text/plain"_s, good, false},
        {"the reorder type", u"com.didorazozavoru.quick-access-reorder"_s, good, false},
        {"bytes that are not UTF-8", u"com.didorazozavoru.quick-access-action"_s, good + "\xff", false},
        {"an unparsable text", u"com.didorazozavoru.quick-access-action"_s, "copy", false},
    };
    for (const auto& c : cases) {
        QMimeData data;
        data.setData(c.format, c.bytes);
        EXPECT_EQ(Payload::load(&data).has_value(), c.loads) << c.name;
    }
    EXPECT_FALSE(Payload::load(nullptr));
    EXPECT_EQ(Payload::typeIdentifiers(), QStringList{u"com.didorazozavoru.quick-access-action"_s});

    const std::unique_ptr<QMimeData> reorder(Payload::reorderMimeData(QuickAccessActionKind::saveOrOpen));
    EXPECT_EQ(reorder->formats(), QStringList{u"com.didorazozavoru.quick-access-reorder"_s});
    EXPECT_EQ(reorder->data(u"com.didorazozavoru.quick-access-reorder"_s), QByteArray("saveOrOpen"));
    EXPECT_FALSE(Payload::load(reorder.get()));
}
