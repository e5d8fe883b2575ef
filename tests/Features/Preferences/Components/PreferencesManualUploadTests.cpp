#include "Features/Preferences/Components/ManualUploadDropLoader.h"
#include "Features/Preferences/Components/PreferencesManualUploadView.h"
#include "Features/Preferences/Models/ManualUploadStrings.h"
#include "ManualUploadPaneRig.h"
#include "Platform/Desktop/UrlOpener.h"
#include "ScriptedPaneDialogs.h"
#include "Shared/Localization/Texts/CloudOperation.h"
#include "support/TurningSpinner.h"

#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kUnsupported = u"Vuro Cloud doesn't accept this file type."_s;

std::unique_ptr<QMimeData> mime(const QList<QUrl>& urls, const QList<std::pair<QString, QByteArray>>& formats = {})
{
    auto data = std::make_unique<QMimeData>();
    for (const auto& [format, bytes] : formats)
        data->setData(format, bytes);
    if (!urls.isEmpty())
        data->setUrls(urls);
    return data;
}

QByteArray smallPngBytes(QColor colour)
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(ManualUploadDropLoader, EachURLIsAnItemElseTheFirstImageFormat)
{
    const QUrl file = QUrl::fromLocalFile(u"/tmp/a.png"_s);
    const QUrl other = QUrl::fromLocalFile(u"/tmp/b.jpeg"_s);
    const QUrl web = QUrl(u"https://example.com/c.png"_s);
    const struct {
        const char* name;
        std::unique_ptr<QMimeData> data;
        ManualUploadDropLoader::Result expected;
    } cases[] = {
        {"two files", mime({file, other}), {{file, other}, {}, {}}},
        {"a file and a web link", mime({file, web}), {{file}, {}, {kUnsupported}}},
        {"a file with image data", mime({file}, {{u"image/png"_s, "png"}}), {{file}, {}, {}}},
        {"image data: the first format", mime({}, {{u"text/plain"_s, "t"}, {u"image/jpeg"_s, "jpg"}, {u"image/png"_s, "png"}}),
            {{}, {"jpg"}, {}}},
        {"an empty first image format", mime({}, {{u"image/png"_s, ""}, {u"image/jpeg"_s, "jpg"}}), {{}, {}, {kUnsupported}}},
        {"text only", mime({}, {{u"text/plain"_s, "hello"}}), {{}, {}, {kUnsupported}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ManualUploadDropLoader::load(*c.data), c.expected);
    }
}

TEST(ManualUploadStrings, TheTextsOfThePane)
{
    EXPECT_EQ(ManualUploadStrings::configureCloud(), u"Cloud Settings\u2026"_s);
    EXPECT_EQ(ManualUploadStrings::browse(), u"Browse Images\u2026"_s);
    EXPECT_EQ(ManualUploadStrings::title(), u"Upload"_s);
    EXPECT_EQ(ManualUploadStrings::formats(), u"PNG, JPEG, GIF, WebP, TIFF, BMP, HEIC"_s);
    EXPECT_EQ(ManualUploadStrings::noClipboardImage(), L10n::CloudOperation::manualUploadNoClipboardImage());
}

TEST(ManualUploadPane, DropsUploadTheirItemsAndCopyLinksWritesOneALine)
{
    DZ_REQUIRE_S3RVER();
    ManualUploadPaneRig<S3rverManager> rig;
    const QString red = rig.cloud.png(u"red.png"_s);
    const QString blue = rig.cloud.png(u"blue.png"_s);

    // Two files and a web link: two links, and the link's message at the end of the batch.
    ASSERT_TRUE(rig.model.takesInput());
    ASSERT_TRUE(rig.model.acceptDrop(*mime({QUrl::fromLocalFile(red), QUrl(u"https://example.com/x.png"_s), QUrl::fromLocalFile(blue)})));
    EXPECT_TRUE(rig.model.isBusy());
    EXPECT_FALSE(rig.model.takesInput());
    EXPECT_FALSE(rig.model.acceptDrop(*mime({QUrl::fromLocalFile(red)})));  // one batch at a time
    ASSERT_TRUE(rig.settle());
    ASSERT_EQ(rig.model.uploadedURLs().size(), 2);
    ASSERT_TRUE(rig.model.errorMessage().has_value());
    EXPECT_TRUE(rig.model.errorMessage()->contains(kUnsupported));
    EXPECT_EQ(rig.cloud.fetch(rig.model.uploadedURLs().at(0)).body, S3rverManager::contents(red));

    rig.model.copyLinks();
    const QString links = rig.model.uploadedURLs().at(0).toString() + u"\n"_s + rig.model.uploadedURLs().at(1).toString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), links);

    // Image data: one link; text only: the message and no link.
    const QByteArray png = smallPngBytes(Qt::green);
    ASSERT_TRUE(rig.model.acceptDrop(*mime({}, {{u"image/png"_s, png}})));
    ASSERT_TRUE(rig.settle());
    ASSERT_EQ(rig.model.uploadedURLs().size(), 1);
    EXPECT_FALSE(rig.model.errorMessage().has_value());
    EXPECT_EQ(rig.cloud.fetch(rig.model.uploadedURLs().front()).body, png);
    rig.model.copyLinks();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), rig.model.uploadedURLs().front().toString());

    ASSERT_TRUE(rig.model.acceptDrop(*mime({}, {{u"text/plain"_s, "not an image"}})));
    ASSERT_TRUE(rig.settle());
    EXPECT_TRUE(rig.model.uploadedURLs().isEmpty());
    EXPECT_EQ(rig.model.errorMessage(), kUnsupported);

    EXPECT_FALSE(rig.model.acceptDrop(QMimeData()));  // nothing dropped
}

TEST(ManualUploadPane, WithoutStorageNothingIsTaken)
{
    ManualUploadPaneRig<CloudManagerRig> rig;
    EXPECT_FALSE(rig.model.isConfigured());
    EXPECT_FALSE(rig.model.takesInput());
    EXPECT_FALSE(rig.model.acceptDrop(*mime({QUrl::fromLocalFile(rig.cloud.png(u"a.png"_s))})));
    QGuiApplication::clipboard()->setText(u"kept"_s);
    rig.model.paste();
    EXPECT_FALSE(rig.service.errorMessage().has_value());

    ScriptedPaneDialogs dialogs;
    PreferencesManualUploadView view(rig.model, dialogs, UrlOpener::shared());
    view.resize(700, 800);
    view.show();
    const auto buttonNamed = [&](const QString& text) -> QPushButton* {
        for (QPushButton* button : view.findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    };
    EXPECT_FALSE(buttonNamed(ManualUploadStrings::browse())->isEnabled());
    EXPECT_FALSE(buttonNamed(ManualUploadStrings::paste())->isEnabled());
    bool notice = false;
    for (QLabel* label : view.findChildren<QLabel*>())
        notice |= label->text() == L10n::CloudOperation::notConfigured() && label->isVisibleTo(&view);
    EXPECT_TRUE(notice);
    buttonNamed(ManualUploadStrings::configureCloud())->click();
    EXPECT_EQ(rig.settingsOpened, 1);
}

TEST(ManualUploadPane, BrowseUploadsTheChosenFilesAndShowsTheirLinks)
{
    DZ_REQUIRE_S3RVER();
    ManualUploadPaneRig<S3rverManager> rig;
    ScriptedPaneDialogs dialogs;
    dialogs.openPanelAnswer = {rig.cloud.png(u"one.png"_s), rig.cloud.png(u"two.png"_s)};
    PreferencesManualUploadView view(rig.model, dialogs, UrlOpener::shared());
    view.resize(700, 800);
    view.show();
    for (QPushButton* button : view.findChildren<QPushButton*>())
        if (button->text() == ManualUploadStrings::browse())
            button->click();
    ASSERT_EQ(dialogs.openPanels.size(), 1);
    EXPECT_TRUE(dialogs.openPanels.front().allowsMultipleSelection);
    EXPECT_EQ(dialogs.openPanels.front().prompt, u"Upload"_s);
    EXPECT_TRUE(dialogs.openPanels.front().fileExtensions.contains(u"heic"_s));
    ASSERT_TRUE(rig.settle());
    ASSERT_EQ(rig.model.uploadedURLs().size(), 2);
    QWidget* results = view.findChild<QWidget*>(u"uploadResults"_s);
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisibleTo(&view));
    int shown = 0;
    for (QLabel* label : results->findChildren<QLabel*>())
        shown += rig.model.uploadedURLs().contains(QUrl(label->text()));
    EXPECT_EQ(shown, 2);
}

// A storage that takes an upload and answers it only when the test says: a batch that stays busy.
struct HeldCloud final : CloudManaging {
    UploadCompletion pending;

    bool isConfigured() const override { return true; }
    void reserveUpload(const QString&, ReserveCompletion done) override
    {
        QTimer::singleShot(0, [done = std::move(done)] { done(std::nullopt); });
    }
    void upload(const QString&, const std::optional<QString>&, const std::optional<CloudUploadReservation>&, UploadCompletion done) override
    {
        pending = std::move(done);
    }
    void deleteByKey(const QString&, DeleteCompletion done) override { done({}); }
};

// The rig's cloud: the held storage.
struct HeldCloudRig {
    HeldCloud held;
    CloudManaging* manager = &held;
};

TEST(ManualUploadPane, TheBusyRowsSpinnerTurnsWhileABatchRunsAndRestsAfter)
{
    ManualUploadPaneRig<HeldCloudRig> rig;
    HeldCloud& cloud = rig.cloud.held;
    PreferencesManualUploadModel& model = rig.model;
    ScriptedPaneDialogs dialogs;
    PreferencesManualUploadView view(model, dialogs, UrlOpener::shared());
    view.resize(700, 800);
    view.show();
    auto* row = view.findChild<QWidget*>(u"manualUploadBusyRow"_s);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->isVisible());

    ASSERT_TRUE(model.acceptDrop(*mime({}, {{u"image/png"_s, smallPngBytes(Qt::red)}})));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(cloud.pending); }, 10000));
    ASSERT_TRUE(row->isVisible());
    EXPECT_TRUE(showsTurningSpinner(row));

    auto done = std::move(cloud.pending);
    done(std::unexpected(CloudError::networkError(u"held"_s)));
    ASSERT_TRUE(rig.settle());
    EXPECT_FALSE(row->isVisible());
    EXPECT_FALSE(row->findChild<AppToastSpinnerView*>()->isSpinning());
}

} // namespace
