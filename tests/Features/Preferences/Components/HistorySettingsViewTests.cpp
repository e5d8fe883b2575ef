#include "Features/Preferences/Components/HistorySettingsView.h"

#include "Features/Preferences/Models/HistoryPaneFixture.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Alert {
    QString title, message;
    QStringList buttons;
};

// The pane's widgets over the real model; the alerts recorded and answered with `answer`.
struct HistoryView {
    HistoryPane pane;
    QList<Alert> alerts;
    std::optional<int> answer = 1;
    std::unique_ptr<HistorySettingsView> view;

    HistorySettingsView& show()
    {
        view = std::make_unique<HistorySettingsView>(pane.open(), [this](QWidget*, const AnnotateAlertRequest& alert) {
            alerts.append({alert.message, alert.informativeText, alert.buttons});
            return answer;
        });
        view->resize(700, 900);
        view->show();
        return *view;
    }
    template <class W>
    W* find(const QString& name) const
    {
        W* w = view->findChild<W*>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
};

}  // namespace

TEST(HistorySettingsView, ControlsShowTheStoredSettingsAndWriteTheirChanges)
{
    HistoryView h;
    h.pane.defaults.set(u"history.floating.position"_s, u"center"_s);
    h.pane.defaults.set(u"history.maxCount"_s, QVariant::fromValue<qint64>(5000));
    HistorySettingsView& view = h.show();
    auto* position = h.find<QComboBox>(u"panelPosition"_s);
    EXPECT_EQ(position->currentIndex(), -1);
    EXPECT_EQ(h.find<QComboBox>(u"defaultFilter"_s)->currentText(), L10n::PreferencesHistory::defaultFilterAll());
    EXPECT_TRUE(h.find<QCheckBox>(u"floatingPanelEnabled"_s)->isChecked());
    // A count beyond the range puts the knob at its end and stays stored.
    QSlider* count = view.slider(HistorySettingsSlider::maxCount);
    EXPECT_EQ(count->value(), 1000);
    EXPECT_EQ(h.pane.defaults.integer(u"history.maxCount"_s), 5000);

    count->setValue(137);
    EXPECT_EQ(h.pane.reread(u"history.maxCount"_s), QVariant::fromValue<qint64>(150));
    EXPECT_EQ(count->value(), 150);
    QSlider* days = view.slider(HistorySettingsSlider::retentionDays);
    days->setValue(0);
    EXPECT_EQ(h.pane.reread(u"history.retentionDays"_s), QVariant::fromValue<qint64>(0));
    bool keepForeverShown = false;
    for (QLabel* label : view.findChildren<QLabel*>())
        keepForeverShown |= label->text() == L10n::PreferencesHistory::keepForever();
    EXPECT_TRUE(keepForeverShown);
    view.slider(HistorySettingsSlider::panelSize)->setValue(117);
    EXPECT_NEAR(h.pane.reread(u"history.floating.scale"_s).toDouble(), 1.15, 1e-12);

    position->setCurrentIndex(1);
    emit position->activated(1);
    EXPECT_EQ(h.pane.reread(u"history.floating.position"_s), u"bottomCenter"_s);
    auto* filter = h.find<QComboBox>(u"defaultFilter"_s);
    filter->setCurrentIndex(3);
    emit filter->activated(3);
    EXPECT_EQ(h.pane.reread(u"history.floating.defaultFilter"_s), u"gif"_s);
}

TEST(HistorySettingsView, BackgroundStyleThumbnailsMarkTheChoice)
{
    HistoryView h;
    h.show();
    auto* picker = h.find<HistoryBackgroundStylePicker>(u"backgroundStyle"_s);
    HistoryBackgroundStyleThumbnail* hud = picker->thumbnail(HistoryBackgroundStyle::hud);
    HistoryBackgroundStyleThumbnail* solid = picker->thumbnail(HistoryBackgroundStyle::solid);
    EXPECT_TRUE(hud->isSelected());
    EXPECT_FALSE(solid->isSelected());
    QTest::mouseClick(solid, Qt::LeftButton);
    EXPECT_EQ(h.pane.reread(u"history.backgroundStyle"_s), u"solid"_s);
    EXPECT_TRUE(solid->isSelected());
    EXPECT_FALSE(hud->isSelected());
    EXPECT_EQ(solid->borderColor(), solid->palette().color(QPalette::Highlight));
    EXPECT_LT(hud->borderColor().alphaF(), 0.1);
    // Painting both (the real backdrop in miniature) must not fail.
    EXPECT_FALSE(solid->grab().isNull());
    EXPECT_FALSE(hud->grab().isNull());
}

// Clear asks first; cancelling keeps everything, confirming trashes what it can and names the
// file that stayed, as plain text handed to the alert.
TEST(HistorySettingsView, ClearHistoryAsksThenNamesTheFilesThatStayed)
{
    HistoryView h;
    h.pane.add(u"a.png"_s);
    h.pane.untrashable << h.pane.add(u"<b>kept&lt;.png"_s).filePath;
    h.show();
    auto* clear = h.find<QPushButton>(u"clearHistory"_s);

    h.answer = 1;
    clear->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.alerts.size() == 1; }));
    EXPECT_EQ(h.alerts[0].title, L10n::PreferencesHistory::clearHistoryAlertTitle());
    EXPECT_EQ(h.alerts[0].buttons, (QStringList{L10n::PreferencesHistory::clearHistoryConfirm(), L10n::Common::cancel()}));
    EXPECT_EQ(h.pane.storedNames().size(), 2);

    h.answer = 0;
    clear->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.alerts.size() == 3; }));
    EXPECT_EQ(h.alerts[2].title, L10n::PreferencesHistory::keptCaptures(1));
    EXPECT_EQ(h.alerts[2].message, u"<b>kept&lt;.png"_s);
    EXPECT_EQ(h.pane.storedNames(), QStringList{u"<b>kept&lt;.png"_s});
    EXPECT_EQ(h.pane.trashed(), QStringList{u"a.png"_s});
    EXPECT_FALSE(h.pane.model->keptAlert());
}
