#include "Common/Dialogs/AnnotateWindowDialogs.h"

#include "support/InkColour.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

// The save panel opens in the asked folder with the proposed name and its extension's filter.
TEST(QtAnnotateWindowDialogs, TheSavePanelOpensInTheFolderWithTheProposedName)
{
    QTemporaryDir folder;
    const struct {
        QString name;
        QString filter;
    } cases[] = {
        {u"shot_annotated.png"_s, u"PNG (*.png)"_s},
        {u"shot_annotated.jpeg"_s, u"JPG (*.jpg)"_s},
        {u"shot_annotated.webp"_s, u"WEBP (*.webp)"_s},
    };
    for (const auto& c : cases) {
        QString directory, selected, filter;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            directory = dialog->directory().absolutePath();
            selected = dialog->selectedFiles().value(0);
            filter = dialog->selectedNameFilter();
            dialog->reject();
        });
        const std::optional<QString> chosen = QtAnnotateWindowDialogs().runSavePanel(
            nullptr, {.title = {}, .directory = folder.path(), .proposedName = c.name,
                      .fileExtensions = {u"png"_s, u"jpg"_s, u"webp"_s}});
        EXPECT_EQ(chosen, std::nullopt);
        EXPECT_EQ(directory, QDir(folder.path()).absolutePath()) << c.name;
        EXPECT_EQ(selected, QDir(folder.path()).filePath(c.name)) << c.name;
        EXPECT_EQ(filter, c.filter) << c.name;
    }
}

// A name typed without an extension takes the extension of the type in view: the proposed one's,
// or the one the user switched to.
TEST(QtAnnotateWindowDialogs, ABareNameTakesTheExtensionOfTheChosenType)
{
    QTemporaryDir folder;
    const struct {
        QString proposed;
        QString switchTo; // empty: keep the proposed name's type
        QString expected;
    } cases[] = {
        {u"shot_annotated.jpeg"_s, {}, u"bare.jpg"_s},
        {u"shot_annotated.webp"_s, {}, u"bare.webp"_s},
        {u"annotated_image"_s, {}, u"bare.png"_s},
        {u"shot_annotated.png"_s, u"WEBP (*.webp)"_s, u"bare.webp"_s},
    };
    for (const auto& c : cases) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (!c.switchTo.isEmpty())
                dialog->selectNameFilter(c.switchTo);
            dialog->selectFile(u"bare"_s);
            static_cast<QDialog*>(dialog)->accept();
        });
        const std::optional<QString> chosen = QtAnnotateWindowDialogs().runSavePanel(
            nullptr, {.title = {}, .directory = folder.path(), .proposedName = c.proposed,
                      .fileExtensions = {u"png"_s, u"jpg"_s, u"webp"_s}});
        EXPECT_EQ(chosen, QDir(folder.path()).filePath(c.expected)) << c.proposed << ' ' << c.switchTo;
    }
}

// Return presses the default button and Escape the escape button (the last unless named); the
// texts stay plain even when they look like markup, and an "&" in a button title is shown, not a mnemonic.
TEST(QtAnnotateWindowDialogs, ReturnAndEscapePressTheButtonsTheRequestNames)
{
    const QStringList three{u"Save & Close"_s, u"Don't Save"_s, u"Cancel"_s};
    const struct {
        int defaultButton;
        std::optional<int> escapeButton;
        Qt::Key key;
        std::optional<int> expected;
    } cases[] = {
        {0, std::nullopt, Qt::Key_Return, 0},
        {0, std::nullopt, Qt::Key_Escape, 2},
        {1, 0, Qt::Key_Return, 1},
        {1, 0, Qt::Key_Escape, 0},
    };
    for (const auto& c : cases) {
        Qt::TextFormat informativeFormat = Qt::AutoText;
        QStringList shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* button : box->buttons())
                shown.append(button->text());
            if (auto* informative = box->findChild<QLabel*>(u"qt_msgbox_informativelabel"_s))
                informativeFormat = informative->textFormat();
            QTest::keyClick(box, c.key);
        });
        const AnnotateAlertAnswer answer = QtAnnotateWindowDialogs().runAlert(
            nullptr, {.message = u"<b>Title</b>"_s,
                      .informativeText = u"<i>/tmp/a.png</i>"_s,
                      .buttons = three,
                      .defaultButton = c.defaultButton,
                      .escapeButton = c.escapeButton});
        EXPECT_EQ(answer.button, c.expected) << c.defaultButton << " " << c.key;
        EXPECT_EQ(informativeFormat, Qt::PlainText);
        EXPECT_TRUE(shown.contains(u"Save && Close"_s)) << shown.join(u", "_s).toStdString();
    }
}

// The buttons stand left to right in the order given, a cancel button first as well as last (no
// desktop's button layout moves it), and the destructive one is drawn in red.
TEST(QtAnnotateWindowDialogs, TheButtonsStandInTheirOrderAndTheDestructiveOneIsRed)
{
    const QColor red(255, 59, 48);
    const struct {
        QStringList buttons;
        int escapeButton;
        std::optional<int> destructiveButton;
    } cases[] = {
        {{u"Cancel"_s, u"Restore Defaults"_s}, 0, 1},
        {{u"Cancel"_s, u"Open Existing"_s, u"Sync & Open"_s}, 0, 2},
        {{u"Skip"_s, u"Set Password"_s}, 1, 0},
        {{u"Overwrite"_s, u"Cancel"_s}, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons.join(u", "_s).toStdString());
        QStringList leftToRight;
        QList<double> redness;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->setPalette(QPalette(Qt::white));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
            QList<QAbstractButton*> buttons = box->buttons();
            std::ranges::sort(buttons, {}, [box](const QAbstractButton* b) { return b->mapTo(box, QPoint(0, 0)).x(); });
            const QImage shown = box->grab().toImage();
            for (const QAbstractButton* button : buttons) {
                leftToRight << button->text().replace(u"&&"_s, u"&"_s);
                // The title's middle, away from the bevel.
                const QRect area(button->mapTo(box, QPoint(0, 0)), button->size());
                redness << inkIn(shown, area.adjusted(area.width() / 4, 4, -area.width() / 4, -4)).towards(red);
            }
            box->reject();
        });
        QtAnnotateWindowDialogs().runAlert(nullptr, {.message = u"Title"_s,
                                                     .buttons = c.buttons,
                                                     .defaultButton = c.escapeButton,
                                                     .escapeButton = c.escapeButton,
                                                     .destructiveButton = c.destructiveButton});
        EXPECT_EQ(leftToRight, c.buttons);
        ASSERT_EQ(redness.size(), c.buttons.size());
        for (qsizetype i = 0; i < redness.size(); ++i) {
            if (c.destructiveButton == i)
                EXPECT_GT(redness[i], 0.97) << c.buttons[i].toStdString();
            else
                EXPECT_LT(redness[i], 0.9) << c.buttons[i].toStdString();
        }
    }
}

// The open panel carries the request's caption, confirm label and message, the message above the files.
TEST(QtAnnotateWindowDialogs, TheOpenPanelShowsItsMessageAndConfirmLabel)
{
    QString title, accept, message;
    bool messageAboveFiles = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        accept = dialog->labelText(QFileDialog::Accept);
        auto* label = dialog->findChild<QLabel*>(u"panelMessage"_s);
        auto* files = dialog->findChild<QWidget*>(u"listView"_s);
        if (label && files) {
            message = label->text();
            messageAboveFiles = label->isVisible() &&
                                label->mapTo(dialog, QPoint(0, label->height())).y() <= files->mapTo(dialog, QPoint()).y();
        }
        dialog->reject();
    });
    const QStringList chosen = QtAnnotateWindowDialogs().runOpenPanel(
        nullptr, {.title = u"Choose Images to Combine"_s, .directory = QDir::tempPath(), .fileExtensions = {u"png"_s},
                  .allowsMultipleSelection = true, .prompt = u"Combine"_s, .message = u"Select two or more images."_s});
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(title, u"Choose Images to Combine"_s);
    EXPECT_EQ(accept, u"Combine"_s);
    EXPECT_EQ(message, u"Select two or more images."_s);
    EXPECT_TRUE(messageAboveFiles);
}

// The save panel shows the request's message above the files and its name field label.
TEST(QtAnnotateWindowDialogs, TheSavePanelShowsItsMessageAndNameLabel)
{
    QTemporaryDir folder;
    QString title, nameLabel, message;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        nameLabel = dialog->labelText(QFileDialog::FileName);
        if (auto* label = dialog->findChild<QLabel*>(u"panelMessage"_s); label && label->isVisible())
            message = label->text();
        dialog->reject();
    });
    const std::optional<QString> chosen = QtAnnotateWindowDialogs().runSavePanel(
        nullptr, {.title = u"Save Video"_s, .directory = folder.path(), .proposedName = u"clip_trimmed.mp4"_s,
                  .fileExtensions = {u"mp4"_s}, .message = u"Choose where to save the file"_s,
                  .nameFieldLabel = u"File Name:"_s});
    EXPECT_EQ(chosen, std::nullopt);
    EXPECT_EQ(title, u"Save Video"_s);
    EXPECT_EQ(nameLabel, u"File Name:"_s);
    EXPECT_EQ(message, u"Choose where to save the file"_s);
}
