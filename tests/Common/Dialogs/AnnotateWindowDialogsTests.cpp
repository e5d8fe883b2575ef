#include "Common/Dialogs/AnnotateWindowDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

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
