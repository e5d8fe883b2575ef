// The cloud pane's sheets as the pane presents them: window-modal dialogs over the pane, driven
// by keys and clicks, over the real password service and credential archive. Each closes before
// its one callback runs and reports nothing when the pane goes first.

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Preferences/Components/CloudCredentialExportSheet.h"
#include "Features/Preferences/Components/CloudCredentialImportSheet.h"
#include "Features/Preferences/Components/CloudPasswordGateView.h"
#include "Features/Preferences/Components/LiveCloudSettingsSheets.h"
#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Shared/Localization/Texts/CloudSettings.h"
#include "Shared/Localization/Texts/CloudTransfer.h"
#include "Shared/Styles/DesignTokens.h"

#include "Features/Preferences/Models/CloudSheetsRig.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kBucketPassword = u"protect the bucket"_s;
const QString kArchivePassphrase = u"correct horse battery"_s;

// Save panels answer `savePanelAnswer`; every request is recorded.
struct SavePanelDialogs final : AnnotateWindowDialogs {
    std::optional<QString> savePanelAnswer;
    QList<AnnotateSavePanelRequest> savePanels;
    QList<QWidget*> savePanelWindows;

    AnnotateUnsavedChangesAnswer askUnsavedChanges(QWidget*) override { return AnnotateUnsavedChangesAnswer::cancel; }
    std::optional<QString> runSavePanel(QWidget* window, const AnnotateSavePanelRequest& request) override
    {
        savePanels << request;
        savePanelWindows << window;
        return savePanelAnswer;
    }
    QStringList runOpenPanel(QWidget*, const AnnotateOpenPanelRequest&) override { return {}; }
    AnnotateAlertAnswer runAlert(QWidget*, const AnnotateAlertRequest&) override { return {}; }
    void showError(QWidget*, const QString&, const QString&) override {}
};

struct SheetsFixture : ::testing::Test, CloudSheetsRig {
    SavePanelDialogs dialogs;
    LiveCloudSettingsSheets sheets {passwords, archive, dialogs};
    std::unique_ptr<QWidget> pane = std::make_unique<QWidget>();
    SheetCalls calls;
    QPointer<QDialog> lastShown;

    SheetsFixture()
    {
        pane->resize(600, 500);
        pane->show();
    }

    template <typename Sheet> Sheet* shown()
    {
        auto* sheet = pane->findChild<Sheet*>();
        EXPECT_TRUE(sheet && sheet->isVisible());
        EXPECT_TRUE(sheet && sheet->windowModality() == Qt::WindowModal);
        lastShown = sheet;
        return sheet;
    }

    // The sheet shown last is hidden at once and deleted on a later turn.
    void expectClosed()
    {
        EXPECT_TRUE(!lastShown || !lastShown->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return lastShown.isNull(); }, 5000));
    }

    void showGate()
    {
        sheets.showPasswordGate(pane.get(), L10n::CloudSettings::exportCredentialsPasswordPrompt(), [this] { ++calls.verified; },
                                [this] { ++calls.reset; }, [this] { ++calls.cancelled; });
    }
    void showExport(const CloudCredentialTransferPayload& payload)
    {
        sheets.showExportSheet(pane.get(), payload, [this](const QString& path) { calls.exported << path; },
                               [this] { ++calls.cancelled; });
    }
    void showImport(const QString& path)
    {
        sheets.showImportSheet(pane.get(), path, [this](const CloudCredentialTransferPayload& payload) { calls.imported << payload; },
                               [this] { ++calls.cancelled; });
    }
};

void type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    QTest::keyClicks(field, text);
}

} // namespace

TEST_F(SheetsFixture, GateCountsByReturnAndClosesOnEachWayOut)
{
    savePassword(kBucketPassword);
    showGate();
    auto* gate = shown<CloudPasswordGateView>();
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->width(), CloudPasswordGateView::fixedWidth);
    EXPECT_EQ(gate->passwordField()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(gate->verifyButton()->isEnabled());
    QTest::keyClick(gate->passwordField(), Qt::Key_Return);
    EXPECT_FALSE(gate->errorLabel()->isVisible()) << "Return with an empty field does nothing";

    type(gate->passwordField(), u"wrong"_s);
    EXPECT_TRUE(gate->verifyButton()->isEnabled());
    QTest::keyClick(gate->passwordField(), Qt::Key_Return);
    EXPECT_FALSE(gate->verifyButton()->isEnabled()) << "busy while the key is derived";
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->errorLabel()->isVisible(); }, 30000));
    EXPECT_EQ(gate->errorLabel()->text(), u"Incorrect password. Please try again. (1 failed attempts)"_s);
    EXPECT_EQ(gate->errorLabel()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(gate->passwordField()->text().isEmpty());

    QTest::keyClick(gate, Qt::Key_Escape);
    EXPECT_EQ(calls.cancelled, 1);
    expectClosed();

    showGate();
    gate = shown<CloudPasswordGateView>();
    ASSERT_TRUE(gate);
    EXPECT_FALSE(gate->errorLabel()->isVisible()) << "a new gate starts empty";
    gate->resetButton()->click();
    EXPECT_EQ(calls.reset, 1);
    expectClosed();

    showGate();
    gate = shown<CloudPasswordGateView>();
    ASSERT_TRUE(gate);
    type(gate->passwordField(), kBucketPassword);
    gate->verifyButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.verified == 1; }, 30000));
    expectClosed();
    EXPECT_EQ(calls.total(), 3);
}

TEST_F(SheetsFixture, ExportAsksForTheDestinationThenWritesTheArchive)
{
    const CloudCredentialTransferPayload payload = s3Payload(u"<b>team</b>"_s);
    showExport(payload);
    auto* sheet = shown<CloudCredentialExportSheet>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->summaryLabel()->text(), u"AWS S3 • Bucket: <b>team</b>"_s);
    EXPECT_EQ(sheet->summaryLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(sheet->passphraseField()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(sheet->confirmField()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(sheet->passphraseField()->placeholderText(), u"At least 12 characters"_s);
    EXPECT_TRUE(sheet->exportButton()->isEnabled());

    type(sheet->passphraseField(), u"short"_s);
    sheet->exportButton()->click();
    EXPECT_TRUE(sheet->errorLabel()->isVisibleTo(sheet));
    EXPECT_EQ(sheet->errorLabel()->text(), u"Passphrase must be at least 12 characters."_s);
    EXPECT_TRUE(dialogs.savePanels.isEmpty());

    sheet->passphraseField()->clear();
    type(sheet->passphraseField(), kArchivePassphrase);
    type(sheet->confirmField(), kArchivePassphrase);
    dialogs.savePanelAnswer = archivePath();
    QTest::keyClick(sheet->confirmField(), Qt::Key_Return);
    ASSERT_EQ(dialogs.savePanels.size(), 1);
    EXPECT_EQ(dialogs.savePanels[0].proposedName, u"didorazozavoru-cloud-aws-s3-b-team-b.vuroscreenshotcloud"_s);
    EXPECT_EQ(dialogs.savePanels[0].fileExtensions, QStringList {u"vuroscreenshotcloud"_s});
    EXPECT_EQ(dialogs.savePanels[0].title, u"Export Cloud Credentials"_s);
    EXPECT_EQ(dialogs.savePanelWindows[0], sheet);
    EXPECT_FALSE(sheet->errorLabel()->isVisibleTo(sheet));
    EXPECT_FALSE(sheet->exportButton()->isEnabled()) << "busy while the archive is written";
    EXPECT_TRUE(sheet->exportButton()->text().isEmpty()) << "the progress indicator in place of the label";

    ASSERT_TRUE(QTest::qWaitFor([&] { return !calls.exported.isEmpty(); }, 30000));
    EXPECT_EQ(calls.exported, QStringList {archivePath()});
    EXPECT_EQ(calls.total(), 1);
    expectClosed();
    EXPECT_EQ(CloudCredentialArchive::readFile(archivePath(), kArchivePassphrase, log), payload);
}

TEST_F(SheetsFixture, ImportShowsOnlyTheFileNameAndUnlocksWithTheRightPassphrase)
{
    const QString path = archivePath(u"<b>odd</b> name.vuroscreenshotcloud"_s.replace(u'/', u'_'));
    writeArchive(path, s3Payload(), kArchivePassphrase);
    showImport(path);
    auto* sheet = shown<CloudCredentialImportSheet>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->fileNameView()->toPlainText(), u"<b>odd<_b> name.vuroscreenshotcloud"_s);
    EXPECT_TRUE(sheet->fileNameView()->isReadOnly());
    EXPECT_EQ(sheet->passphraseField()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(sheet->importButton()->isEnabled());
    QTest::keyClick(sheet->passphraseField(), Qt::Key_Return);
    EXPECT_FALSE(sheet->errorLabel()->isVisibleTo(sheet));

    type(sheet->passphraseField(), u"not it"_s);
    QTest::keyClick(sheet->passphraseField(), Qt::Key_Return);
    EXPECT_FALSE(sheet->importButton()->isEnabled()) << "busy while the archive is opened";
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->errorLabel()->isVisibleTo(sheet); }, 30000));
    EXPECT_EQ(sheet->errorLabel()->text(), L10n::CloudTransfer::unlockFailed());
    EXPECT_TRUE(sheet->passphraseField()->text().isEmpty());
    EXPECT_FALSE(sheet->importButton()->isEnabled()) << "the field is empty again";

    type(sheet->passphraseField(), kArchivePassphrase);
    sheet->importButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !calls.imported.isEmpty(); }, 30000));
    EXPECT_EQ(calls.imported.first(), s3Payload());
    EXPECT_EQ(calls.total(), 1);
    expectClosed();
}

TEST_F(SheetsFixture, ClosingThePaneTakesTheSheetAndItsAnswer)
{
    writeArchive(archivePath(), s3Payload(), kArchivePassphrase);
    showImport(archivePath());
    auto* sheet = shown<CloudCredentialImportSheet>();
    ASSERT_TRUE(sheet);
    type(sheet->passphraseField(), kArchivePassphrase);
    sheet->importButton()->click();
    pane.reset();
    EXPECT_TRUE(lastShown.isNull());
    settleAfterLog(u"Cloud credential archive imported"_s);
    EXPECT_EQ(calls.total(), 0);
}

TEST_F(SheetsFixture, TheWindowsCloseButtonCancelsAsEscapeDoes)
{
    showExport(s3Payload());
    auto* exportSheet = shown<CloudCredentialExportSheet>();
    ASSERT_TRUE(exportSheet);
    exportSheet->close();
    EXPECT_EQ(calls.cancelled, 1);
    expectClosed();

    showImport(archivePath());
    auto* importSheet = shown<CloudCredentialImportSheet>();
    ASSERT_TRUE(importSheet);
    type(importSheet->passphraseField(), kArchivePassphrase);
    QTest::keyClick(importSheet, Qt::Key_Escape);
    EXPECT_EQ(calls.cancelled, 2) << "whatever was typed";
    expectClosed();
    EXPECT_EQ(calls.total(), 2);
}

// The sheets' symbols are pixmaps, which the palette does not colour: each is drawn in its own
// colour, the header's in the accent colour and the error line's in red.
TEST_F(SheetsFixture, TheSheetsSymbolsAreDrawnInTheirColours)
{
    const QString path = archivePath();
    writeArchive(path, s3Payload(), kArchivePassphrase);
    const QRgb red = PreferencesPaneLayout::red().rgb();
    const std::pair<std::function<void()>, int> cases[] = {
        {[&] { showGate(); }, 1}, {[&] { showExport(s3Payload()); }, 2}, {[&] { showImport(path); }, 2}};
    for (const auto& [show, symbols] : cases) {
        show();
        auto* sheet = pane->findChild<QDialog*>();
        ASSERT_TRUE(sheet);
        SCOPED_TRACE(sheet->metaObject()->className());
        const QList<QRgb> expected = QList<QRgb> {ColorToken{ColorToken::Source::accent, 1}.resolve(sheet->palette()).rgb(), red}
                                         .first(symbols);
        QList<QRgb> colours;
        for (const QLabel* label : sheet->findChildren<QLabel*>()) {
            const QImage image = label->pixmap().toImage();
            if (image.isNull())
                continue;
            QSet<QRgb> opaque;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) == 255)
                        opaque << (image.pixel(x, y) | 0xff000000);
            ASSERT_EQ(opaque.size(), 1) << "one colour, no theme shades";
            colours << *opaque.begin();
        }
        EXPECT_EQ(colours, expected);
        QTest::keyClick(sheet, Qt::Key_Escape);
        lastShown = sheet;
        expectClosed();
    }
}
