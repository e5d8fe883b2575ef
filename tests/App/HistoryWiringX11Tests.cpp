#include "App/Wiring/HistoryWiring.h"
#include "Features/History/HistoryCardWidget.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Services/History/CaptureHistoryRecord.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/History/CaptureHistoryType.h"
#include "support/Session.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A shown card of the history panel for this file, if one is on screen.
const HistoryCardWidget* shownHistoryCard(const QString& file)
{
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            for (const HistoryCardWidget* card : window->findChildren<HistoryCardWidget*>())
                if (card->isVisible() && card->record().filePath == file)
                    return card;
    return nullptr;
}

}  // namespace

// The process's history as App wires it: a capture recorded in the store shows as a card in the
// browser of the floating panel, with the program's own content.
TEST(HistoryWiring, ARecordedCaptureShowsInTheOpenedPanel)
{
    DZ_REQUIRE_X11();
    installHistoryWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    CaptureHistoryStore& store = CaptureHistoryStore::shared();
    const QString file = QDir::home().filePath(u"history-wiring.png"_s);
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 200));
    ASSERT_TRUE(picture.save(file));

    store.addCapture(file, CaptureHistoryType::dadevoviza, {}, 320, 200);
    const auto recorded = [&] {
        for (const CaptureHistoryRecord& record : store.records())
            if (record.filePath == file)
                return true;
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(recorded));

    HistoryFloatingManager& history = HistoryFloatingManager::shared();
    history.hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !history.isVisible(); }));
    history.showExpanded();
    EXPECT_TRUE(history.isPresenting());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownHistoryCard(file) != nullptr; }));

    history.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !history.isVisible(); }));
    store.removeByFilePath(file);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !recorded(); }));
}
