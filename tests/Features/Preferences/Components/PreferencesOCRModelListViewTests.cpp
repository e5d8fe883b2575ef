// The text-recognition model list and its sheet as widgets (offscreen), over the real model store
// on a settings file and a keychain in memory.

#include "Features/Preferences/Components/PreferencesCustomOCRModelSheet.h"
#include "Features/Preferences/Components/PreferencesOCRModelListView.h"
#include "Features/Preferences/Models/PreferencesCustomOCRModelSheetModel.h"
#include "Features/Preferences/Models/PreferencesOCRModelListViewModel.h"
#include "support/CustomOCRModelParts.h"
#include "support/InkColour.h"
#include "support/MemoryKeychain.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

struct Answers : OCRConnectionTesting {
    std::function<void(std::optional<Outcome>)> pending;
    void testConnection(const CustomOCRModel&, std::function<void(std::optional<Outcome>)> done) override { pending = std::move(done); }
};

struct ListFixture : CustomOCRModelParts<MemoryKeychain> {
    Answers tester;
    std::unique_ptr<PreferencesOCRModelListView> view;

    explicit ListFixture(const QStringList& names = {})
    {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(1'700'000'000, QTimeZone::utc());
        for (const QString& name : names)
            store.add({QUuid::createUuid(), name, u"https://ocr.example.test/v1/a/very/long/path"_s, u"m"_s, std::nullopt, false, at, at});
        view = std::make_unique<PreferencesOCRModelListView>(
            new PreferencesOCRModelListViewModel(defaults, store, tester), [this](const std::optional<CustomOCRModel>& editing) {
                return new PreferencesCustomOCRModelSheetModel(store, keys, session, editing);
            });
        view->resize(560, view->sizeHint().height());
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    PreferencesOCRModelListViewModel& model() { return *view->model(); }
    QStringList texts(int row) const
    {
        QStringList out;
        for (const QLabel* label : view->rows().at(row)->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                out << label->text();
        return out;
    }
    bool checked(int row) const { return view->rows().at(row)->findChild<QLabel*>(u"selectionCheckmark"_s) != nullptr; }
};

} // namespace

TEST(PreferencesOCRModelListView, ABuiltInRowThenADividerAndARowPerModel)
{
    for (const QStringList& names : {QStringList{}, QStringList{u"First"_s, u"Second"_s, u"Third"_s}}) {
        ListFixture f(names);
        ASSERT_EQ(f.view->rows().size(), names.size() + 1);
        EXPECT_EQ(f.view->dividerCount(), names.size());
        EXPECT_EQ(f.texts(0).mid(0, 2), (QStringList{u"Built-in OCR"_s, u"Default"_s}));
        for (qsizetype i = 0; i < names.size(); ++i)
            EXPECT_EQ(f.texts(int(i) + 1).mid(0, 2), (QStringList{names[i], u"Custom"_s}));
        // The chosen row's checkmark is drawn in the accent colour.
        const auto* mark = f.view->rows().at(0)->findChild<QLabel*>(u"selectionCheckmark"_s);
        ASSERT_TRUE(mark);
        const QImage drawn = f.view->grab().toImage();
        const Ink ink = inkIn(drawn, QRect(mark->mapTo(f.view.get(), QPoint(0, 0)), mark->size()));
        EXPECT_GT(ink.towards(f.view->palette().color(QPalette::Highlight)), 0.97) << ink.ink.name().toStdString();
    }
}

TEST(PreferencesOCRModelListView, AClickOnARowSelectsItsEngine)
{
    ListFixture f({u"First"_s, u"Second"_s});
    EXPECT_TRUE(f.checked(0));
    const CustomOCRModel second = f.store.models()[1];
    QTest::mouseClick(f.view->rows()[2], Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(f.defaults.string(u"ocr.selectedModel"_s), u"custom:"_s + second.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_FALSE(f.checked(0));
    EXPECT_FALSE(f.checked(1));
    EXPECT_TRUE(f.checked(2));
    // The built-in row keeps its "Default" badge.
    EXPECT_TRUE(f.texts(0).contains(u"Default"_s));
    QTest::mouseClick(f.view->rows()[0], Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(f.defaults.string(u"ocr.selectedModel"_s), u"builtin"_s);
}

// Names and URLs come from config.toml and replies from the server: they show as typed.
TEST(PreferencesOCRModelListView, OutsideTextsShowAsPlainText)
{
    const QString markup = u"<img src=x><b>Bold</b>"_s;
    ListFixture f({markup});
    for (const QLabel* label : f.view->rows()[1]->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text();
    EXPECT_TRUE(f.texts(1).contains(markup));

    f.model().requestRemove(f.store.models()[0]);
    ASSERT_TRUE(f.view->removalAlert());
    // The title leads the body (a window title may be cut short); every label shows plain text.
    const auto plainLabels = [](const QMessageBox* alert) {
        for (const QLabel* label : alert->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text();
    };
    EXPECT_EQ(f.view->removalAlert()->text(), u"Remove Custom Model?"_s);
    EXPECT_EQ(f.view->removalAlert()->informativeText(), u"“%1” and its stored API key will be deleted."_s.arg(markup));
    plainLabels(f.view->removalAlert());

    f.model().testConnection(f.store.models()[0]);
    ASSERT_TRUE(f.tester.pending);
    f.tester.pending(std::expected<double, QString>(std::unexpected(u"HTTP 500: <b>Down</b>"_s)));
    ASSERT_TRUE(f.view->resultAlert());
    EXPECT_EQ(f.view->resultAlert()->text(), u"Connection Failed"_s);
    EXPECT_EQ(f.view->resultAlert()->informativeText(), u"HTTP 500: <b>Down</b>"_s);
    plainLabels(f.view->resultAlert());
    f.view->resultAlert()->buttons().first()->click();
    EXPECT_FALSE(f.model().connectionTestResult());
}

TEST(PreferencesOCRModelListView, TheRemovalAlertRemovesOnlyOnRemove)
{
    ListFixture f({u"Kept"_s});
    const CustomOCRModel kept = f.store.models()[0];
    f.keychain.items.insert({u"com.vuro.dadevoviza.ocr"_s, OCRKeychainStore::account(kept.id)}, "sk");
    for (const QString& button : {u"Cancel"_s, u"Remove"_s}) {
        f.model().requestRemove(kept);
        QMessageBox* alert = f.view->removalAlert();
        ASSERT_TRUE(alert);
        for (QAbstractButton* b : alert->buttons())
            if (b->text() == button)
                b->click();
        EXPECT_FALSE(f.model().removeCustomCandidate());
        EXPECT_EQ(f.store.models().isEmpty(), button == u"Remove"_s);
        EXPECT_EQ(f.keychain.items.isEmpty(), button == u"Remove"_s);
    }
    EXPECT_EQ(f.view->rows().size(), 1);
}

TEST(PreferencesOCRModelListView, TheSheetAddsAModelAndClosesItself)
{
    ListFixture f;
    f.view->findChild<QPushButton*>(u"addCustomModel"_s)->click();
    PreferencesCustomOCRModelSheet* sheet = f.view->sheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(sheet->saveButton()->isEnabled());
    EXPECT_FALSE(sheet->keepHint()->isVisible());
    QTest::keyClicks(sheet->nameField(), u"Local"_s);
    QTest::keyClicks(sheet->baseURLField(), u"http://localhost:11434/v1"_s);
    QTest::keyClicks(sheet->modelIdentifierField(), u"llava"_s);
    EXPECT_TRUE(sheet->saveButton()->isEnabled());
    QTest::keyClick(sheet->modelIdentifierField(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.model().sheetRequest(); }, 10000));
    ASSERT_EQ(f.store.models().size(), 1);
    EXPECT_EQ(f.store.models()[0].name, u"Local"_s);
    EXPECT_EQ(f.view->rows().size(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.view->sheet(); }, 10000));

    // Editing a model with a key shows the hint; Escape closes without saving.
    CustomOCRModel keyed = f.store.models()[0];
    keyed.hasAPIKey = true;
    f.store.update(keyed);
    f.model().requestEdit(f.store.models()[0]);
    sheet = f.view->sheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->keepHint()->isVisible());
    EXPECT_EQ(sheet->apiKeyField()->text(), u""_s);
    EXPECT_EQ(sheet->apiKeyField()->echoMode(), QLineEdit::Password);
    sheet->nameField()->setText(u"Renamed"_s);
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_FALSE(f.model().sheetRequest());
    EXPECT_EQ(f.store.models()[0].name, u"Local"_s);
}

TEST(PreferencesOCRModelListView, TheActionsMenuAsksForTheSheetTheTestAndTheRemoval)
{
    ListFixture f({u"Only"_s});
    const CustomOCRModel only = f.store.models()[0];
    auto actionsOf = [&] { return f.view->rows()[1]->findChild<QToolButton*>(u"modelActions"_s)->menu()->actions(); };
    QList<QAction*> actions = actionsOf();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), u"Edit"_s);
    EXPECT_EQ(actions[1]->text(), u"Test Connection"_s);
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_EQ(actions[3]->text(), u"Remove"_s);

    // A running test shows its progress in the row; a second request starts nothing.
    actions[1]->trigger();
    ASSERT_TRUE(f.tester.pending);
    EXPECT_TRUE(f.view->rows()[1]->findChild<QWidget*>(u"testProgress"_s));
    auto first = std::exchange(f.tester.pending, {});
    actionsOf()[1]->trigger();
    EXPECT_FALSE(f.tester.pending);
    first(std::expected<double, QString>(0.25));
    EXPECT_FALSE(f.view->rows()[1]->findChild<QWidget*>(u"testProgress"_s));
    ASSERT_TRUE(f.view->resultAlert());
    EXPECT_EQ(f.view->resultAlert()->text(), u"Connection Successful"_s);
    EXPECT_EQ(f.view->resultAlert()->informativeText(), u"Connected (250 ms)"_s);
    f.view->resultAlert()->buttons().first()->click();

    actionsOf()[0]->trigger();
    ASSERT_TRUE(f.model().sheetRequest());
    EXPECT_EQ(f.model().sheetRequest()->editing, only);
    ASSERT_TRUE(f.view->sheet());
    EXPECT_EQ(f.view->sheet()->nameField()->text(), u"Only"_s);
    f.view->sheet()->cancelButton()->click();
    EXPECT_FALSE(f.model().sheetRequest());

    actionsOf()[3]->trigger();
    EXPECT_EQ(f.model().removeCustomCandidate(), only);
    EXPECT_TRUE(f.view->removalAlert());
}
