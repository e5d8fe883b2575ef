#include "Features/Preferences/Components/PreferencesCloudUploadHistoryView.h"

#include "Features/History/HistoryAnimatedValue.h"
#include "Features/History/HistoryCardEffect.h"
#include "Features/History/HistoryPanelControls.h"
#include "Features/Preferences/Components/CloudUploads/CloudUploadPreviewLoader.h"
#include "Features/Preferences/Models/CloudUploadsRig.h"
#include "Shared/Localization/Texts/PreferencesCloudHistory.h"
#include "support/LoopbackHttpServer.h"

#include <QBuffer>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QVariantAnimation>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ViewRig {
    QStringList opened;
    QStringList copied;
    std::unique_ptr<PreferencesCloudUploadHistoryView> view;

    explicit ViewRig(const CloudUploadHistoryListModel::Dependencies& model)
    {
        view = std::make_unique<PreferencesCloudUploadHistoryView>(PreferencesCloudUploadHistoryView::Dependencies{
            .model = model,
            .openLink = [this](const QUrl& url) { opened << url.toString(); },
            .copyText = [this](const QString& text) { copied << text; },
        });
        view->show();
    }
    QStringList gridNames() { return CloudUploadsRig::names(view->grid().records()); }
    CloudUploadCardView* hoveredCard(const QUuid& id)
    {
        CloudUploadCardView* card = view->grid().card(id);
        if (!card)
            return nullptr;
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(card, &enter);
        return card;
    }
    void typeSearch(const QString& text)
    {
        view->searchField().clear();
        QTest::keyClicks(&view->searchField(), text);
    }
};

QByteArray pngBytes(QColor colour, QSize size = {64, 40})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

TEST(PreferencesCloudUploadHistoryView, ListsNewestFirstAndCountsWhatItShows)
{
    CloudUploadsRig f;
    f.add({f.record(u"older.png"_s, 300), f.record(u"newest.png"_s, 10), f.record(u"middle.pdf"_s, 100)});
    ViewRig v(f.dependencies());
    EXPECT_EQ(v.gridNames(), (QStringList{u"newest.png"_s, u"middle.pdf"_s, u"older.png"_s}));
    EXPECT_EQ(v.view->grid().cards().size(), 3);
    EXPECT_EQ(v.view->uploadCount().text(), L10n::PreferencesCloudHistory::uploadsCount(3));
    EXPECT_TRUE(v.view->clearAllButton().isEnabled());

    v.typeSearch(u"PNG"_s);
    EXPECT_EQ(v.gridNames(), (QStringList{u"newest.png"_s, u"older.png"_s}));
    EXPECT_EQ(v.view->uploadCount().text(), L10n::PreferencesCloudHistory::uploadsCount(2));
}

TEST(PreferencesCloudUploadHistoryView, EmptyStatesAndTheirResets)
{
    CloudUploadsRig f;
    {
        ViewRig empty(f.dependencies());
        EXPECT_TRUE(empty.view->emptyState().isVisible());
        EXPECT_EQ(empty.view->emptyTitle().text(), L10n::PreferencesCloudHistory::noUploadsYet());
        EXPECT_FALSE(empty.view->emptyResetButton().isVisible());
        EXPECT_FALSE(empty.view->clearAllButton().isEnabled());
    }
    f.add({f.record(u"a.png"_s, 10, 100, CloudProviderType::awsS3)});
    ViewRig v(f.dependencies());
    EXPECT_FALSE(v.view->emptyState().isVisible());

    v.typeSearch(u"zzz"_s);
    EXPECT_TRUE(v.view->emptyState().isVisible());
    EXPECT_EQ(v.view->emptyTitle().text(), L10n::PreferencesCloudHistory::noResultsFound());
    EXPECT_FALSE(v.view->emptyResetButton().isVisible()) << "a search alone offers no reset";

    // A filter that matches nothing; its reset also empties the search and the grid returns.
    v.view->providerPicker().setCurrentIndex(3);
    emit v.view->providerPicker().activated(3);
    v.view->sortPicker().setCurrentIndex(1);
    emit v.view->sortPicker().activated(1);
    EXPECT_EQ(v.view->filterButton().badge(), 2);
    EXPECT_TRUE(v.view->emptyResetButton().isVisible());
    v.view->emptyResetButton().click();
    EXPECT_EQ(v.view->searchField().text(), QString());
    EXPECT_EQ(v.view->model().sortOrder(), HistorySortOrder::newestFirst);
    EXPECT_EQ(v.view->filterButton().badge(), 0);
    EXPECT_EQ(v.gridNames(), QStringList{u"a.png"_s});

    // The popover's reset keeps the search; the status pills count in the reset but not the badge.
    v.typeSearch(u"a"_s);
    v.view->statusPill(HistoryStatusFilter::active).click();
    EXPECT_EQ(v.view->filterButton().badge(), 0);
    v.view->toggleFilterPopover();
    EXPECT_TRUE(v.view->popoverResetButton().isVisible());
    v.view->popoverResetButton().click();
    EXPECT_EQ(v.view->model().statusFilter(), HistoryStatusFilter::all);
    EXPECT_EQ(v.view->searchField().text(), u"a"_s);
    EXPECT_FALSE(v.view->popoverResetButton().isVisible());
}

TEST(CloudUploadCardHoverLook, BorderShadowAndScaleAtRestAndHovered)
{
    using HistoryChrome::black;
    using HistoryChrome::white;
    const struct {
        double hover;
        ColorScheme scheme;
        QColor border, shadow;
        double radius, offset, scale;
    } cases[] = {
        {0, ColorScheme::dark, white(0.06), black(0.18), 8, 5, 1},
        {1, ColorScheme::dark, white(0.16), black(0.18), 12, 7, 1.005},
        {0, ColorScheme::light, white(0.55), black(0.08), 8, 5, 1},
        {1, ColorScheme::light, black(0.08), black(0.08), 12, 7, 1.005},
        // Halfway, and past either end (it never draws beyond the two looks).
        {0.5, ColorScheme::dark, HistoryChrome::mix(white(0.06), white(0.16), 0.5), black(0.18), 10, 6, 1.0025},
        {-0.2, ColorScheme::light, white(0.55), black(0.08), 8, 5, 1},
        {1.3, ColorScheme::light, black(0.08), black(0.08), 12, 7, 1.005},
    };
    for (const auto& c : cases) {
        const CloudUploadCardHoverLook look = cloudUploadCardHoverLook(c.hover, c.scheme);
        EXPECT_EQ(look.border.rgba(), c.border.rgba()) << c.hover;
        EXPECT_EQ(look.shadow.rgba(), c.shadow.rgba()) << c.hover;
        EXPECT_DOUBLE_EQ(look.shadowRadius, c.radius) << c.hover;
        EXPECT_DOUBLE_EQ(look.shadowOffsetY, c.offset) << c.hover;
        EXPECT_DOUBLE_EQ(look.scale, c.scale) << c.hover;
    }
}

TEST(PreferencesCloudUploadHistoryView, HoveringMovesShadowAndScaleOfThatCardAloneOverASixthOfASecond)
{
    CloudUploadsRig f;
    const CloudUploadRecord hovered = f.record(u"hovered.png"_s, 10), other = f.record(u"other.png"_s, 20);
    f.add({hovered, other});
    ViewRig v(f.dependencies());
    CloudUploadCardView* card = v.view->grid().card(hovered.id);
    CloudUploadCardView* still = v.view->grid().card(other.id);
    ASSERT_TRUE(card && still);
    const auto expectDrawnAt = [](const CloudUploadCardView& c, double hover) {
        const CloudUploadCardHoverLook look = cloudUploadCardHoverLook(hover, ColorScheme::light);
        const HistoryCardEffect::Parameters& drawn = c.effect().parameters();
        EXPECT_DOUBLE_EQ(drawn.scale, look.scale);
        EXPECT_DOUBLE_EQ(drawn.blurRadius, look.shadowRadius);
        EXPECT_DOUBLE_EQ(drawn.offsetY, look.shadowOffsetY);
        EXPECT_EQ(drawn.color.rgba(), look.shadow.rgba());
        EXPECT_EQ(drawn.preview, QRectF(c.rect()));
        EXPECT_DOUBLE_EQ(drawn.cornerRadius, 20);
    };
    expectDrawnAt(*card, 0);
    // At rest the grid paints the shadows; a card draws through its effect only while lifted.
    EXPECT_FALSE(card->isLifted());
    EXPECT_FALSE(card->effect().isEnabled());

    ASSERT_EQ(v.hoveredCard(hovered.id), card);
    EXPECT_TRUE(card->effect().isEnabled());
    EXPECT_TRUE(card->isHovering());
    EXPECT_TRUE(card->copyButton()->isVisible());
    EXPECT_DOUBLE_EQ(card->hoverMotion().target(), 1);
    EXPECT_TRUE(card->hoverMotion().isRunning());
    EXPECT_EQ(card->hoverMotion().animation().duration(), 160);
    card->hoverMotion().finish();
    expectDrawnAt(*card, 1);
    EXPECT_TRUE(card->effect().isEnabled());
    EXPECT_DOUBLE_EQ(card->copyButton()->opacity(), 1);
    expectDrawnAt(*still, 0);
    EXPECT_FALSE(still->effect().isEnabled());

    // The buttons fade out with the rest, taking no clicks meanwhile, and then go.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(card, &leave);
    EXPECT_TRUE(card->copyButton()->isVisible());
    EXPECT_TRUE(card->copyButton()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(card->hoverMotion().isRunning());
    EXPECT_TRUE(card->effect().isEnabled());
    card->hoverMotion().finish();
    expectDrawnAt(*card, 0);
    EXPECT_FALSE(card->effect().isEnabled());
    EXPECT_FALSE(card->copyButton()->isVisible());
}

TEST(PreferencesCloudUploadHistoryView, ACardAtRestCastsItsShadowBelowIt)
{
    CloudUploadsRig f;
    const CloudUploadRecord record = f.record(u"shadowed.png"_s, 10);
    f.add({record});
    ViewRig v(f.dependencies());
    CloudUploadCardView* card = v.view->grid().card(record.id);
    ASSERT_TRUE(card);
    ASSERT_FALSE(card->isLifted());
    const QImage shot = v.view->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QPoint bottom = card->mapTo(v.view.get(), QPoint(card->width() / 2, card->height()));
    const auto lightness = [&](int below) { return QColor(shot.pixel((QPointF(bottom.x(), bottom.y() + below) * ratio).toPoint())).lightness(); };
    // Just under the card the shadow darkens the backdrop; well beyond its reach it does not.
    EXPECT_GE(lightness(40) - lightness(2), 6);
}

TEST(CloudUploadsPopoverPlacement, UnderTheButtonInsideTheScreenWithTheArrowAtTheButton)
{
    using P = CloudUploadsPopoverPlacement;
    const QRect screen(0, 0, 1920, 1080);
    const QSize body(220, 300);
    const int h = 300 + P::arrowHeight;
    const struct {
        const char* what;
        QRect button, area;
        P placement;
    } cases[] = {
        {"room all round: centred under it", QRect(900, 100, 34, 34), screen, {QRect(807, 134, 220, h), true, 110}},
        {"near the right edge: pushed in, the arrow follows the button", QRect(1840, 100, 34, 34), screen,
         {QRect(1700, 134, 220, h), true, 157}},
        {"at the right edge: the arrow stops short of the corner", QRect(1886, 100, 34, 34), screen,
         {QRect(1700, 134, 220, h), true, 220 - 19}},
        {"at the left edge", QRect(0, 100, 34, 34), screen, {QRect(0, 134, 220, h), true, 19}},
        {"a second screen to the right", QRect(1925, 50, 34, 34), QRect(1920, 0, 1280, 1024),
         {QRect(1920, 84, 220, h), true, 22}},
        {"no room below: over it, the arrow on the bottom edge", QRect(900, 900, 34, 34), screen,
         {QRect(807, 900 - h, 220, h), false, 110}},
        {"room neither below nor above: under it", QRect(900, 100, 34, 34), QRect(0, 0, 1920, 300),
         {QRect(807, 134, 220, h), true, 110}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cloudUploadsPopoverPlacement(c.button, body, c.area), c.placement) << c.what;
}

TEST(PreferencesCloudUploadHistoryView, TheFilterPopoverPointsItsArrowAtTheFilterButton)
{
    CloudUploadsRig f;
    ViewRig v(f.dependencies());
    v.view->toggleFilterPopover();
    QWidget& popover = v.view->filterPopover();
    ASSERT_TRUE(popover.isVisible());
    const CloudUploadsPopoverPlacement& placement = v.view->filterPopoverPlacement();
    const QRect button(v.view->filterButton().mapToGlobal(QPoint(0, 0)), v.view->filterButton().size());
    const QSize body(popover.width(), popover.height() - CloudUploadsPopoverPlacement::arrowHeight);
    EXPECT_EQ(placement, cloudUploadsPopoverPlacement(button, body, v.view->filterButton().screen()->availableGeometry()));
    EXPECT_EQ(popover.geometry(), placement.frame);
    ASSERT_TRUE(placement.arrowAtTop);
    // The window is its outline: the arrow's tip is there, the corner beside it is not.
    const int tip = int(placement.arrowTipX);
    EXPECT_TRUE(popover.mask().contains(QPoint(tip, 3)));
    EXPECT_FALSE(popover.mask().contains(QPoint(tip - 2 * int(CloudUploadsPopoverPlacement::arrowHalfWidth), 2)));
    EXPECT_FALSE(popover.mask().contains(QPoint(1, CloudUploadsPopoverPlacement::arrowHeight + 1)));
    EXPECT_TRUE(popover.mask().contains(QPoint(popover.width() / 2, popover.height() / 2)));
    // The controls sit under the arrow.
    EXPECT_GE(v.view->providerPicker().mapTo(&popover, QPoint(0, 0)).y(), 14 + CloudUploadsPopoverPlacement::arrowHeight);
}

TEST(PreferencesCloudUploadHistoryView, ACardsDeleteWithoutAProviderShowsTheBannerAndKeepsTheCard)
{
    CloudUploadsRig f;
    const CloudUploadRecord record = f.record(u"kept.png"_s, 10);
    f.add({record});
    ViewRig v(f.dependencies());
    CloudUploadCardView* card = v.hoveredCard(record.id);
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->deleteButton()->isVisible());
    QTest::mouseClick(card->deleteButton(), Qt::LeftButton);
    EXPECT_TRUE(v.view->progressIndicator().isVisible());
    EXPECT_FALSE(card->deleteButton()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !v.view->model().isDeleting(); }, 5000));
    EXPECT_TRUE(v.view->errorBanner().isVisible());
    EXPECT_EQ(v.view->errorText().text(),
              L10n::PreferencesCloudHistory::failedToDelete(u"kept.png"_s, CloudError::notConfigured().description()));
    EXPECT_EQ(v.gridNames(), QStringList{u"kept.png"_s});
    EXPECT_TRUE(card->deleteButton()->isEnabled());

    // The copy and open buttons hand the link on; only http(s) links are opened.
    card->copyButton()->click();
    EXPECT_EQ(v.copied, QStringList{record.publicURL.toString()});
    EXPECT_TRUE(card->isCopied());
    card->openButton()->click();
    EXPECT_EQ(v.opened, QStringList{record.publicURL.toString()});
}

TEST(PreferencesCloudUploadHistoryView, AServerThatIsDownShowsItsFailure)
{
    CloudUploadsRig f;
    f.saveCustom(CloudProviderType::awsS3);
    f.defaults.set(CloudSettings::endpointKey, u"http://127.0.0.1:1"_s);
    f.keychain.items.insert(f.current(CloudKeychainItem::accessKey), "AKIA");
    f.keychain.items.insert(f.current(CloudKeychainItem::secretKey), "secret");
    f.build();
    const CloudUploadRecord record = f.record(u"far.png"_s, 10);
    f.add({record});
    ViewRig v(f.dependencies());
    v.view->model().deleteRecord(record);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !v.view->model().isDeleting(); }, 20000));
    ASSERT_TRUE(v.view->errorBanner().isVisible());
    EXPECT_TRUE(v.view->errorText().text().startsWith(u"Failed to delete far.png: "_s)) << v.view->errorText().text();
    EXPECT_EQ(f.history.records().size(), 1);
}

TEST(PreferencesCloudUploadHistoryView, TheClearAllAlertClearsTheHistoryAloneOnRequest)
{
    CloudUploadsRig f;
    const CloudUploadRecord record = f.record(u"one.png"_s, 10);
    f.add({record});
    f.writeThumbnail(record.id);
    ViewRig v(f.dependencies());
    EXPECT_EQ(v.view->uploadCount().text(), u"1 upload"_s);
    v.view->clearAllButton().click();
    QMessageBox* alert = v.view->clearAllAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(), L10n::PreferencesCloudHistory::clearAllMessage());
    // What a button shows: "&&" is one "&", a single "&" marks the mnemonic and is not shown.
    const auto shown = [](QString text) { return text.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&'); };
    QAbstractButton* clearOnly = nullptr;
    QStringList labels;
    for (QAbstractButton* button : alert->buttons()) {
        labels << shown(button->text());
        if (button->text() == L10n::PreferencesCloudHistory::clearHistoryOnly())
            clearOnly = button;
    }
    EXPECT_TRUE(labels.contains(L10n::PreferencesCloudHistory::deleteFromCloudAndClear())) << labels.join(u" | "_s);
    ASSERT_TRUE(clearOnly);
    clearOnly->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.view->emptyState().isVisible(); }, 5000));
    EXPECT_FALSE(QFile::exists(f.thumbnails.thumbnailPath(record.id)));
}

TEST(CloudUploadPreviewLoader, FromTheThumbnailFromTheLinkOnceOrNone)
{
    CloudUploadsRig f;
    LoopbackHttpServer server;
    server.script = [](const LoopbackHttpServer::Received&) { return LoopbackHttpServer::Reply(200, pngBytes(Qt::red), {}, "image/png"); };
    CloudUploadRecord local = f.record(u"local.png"_s, 10, 100, CloudProviderType::awsS3, CloudExpireTime::sevenDays, u"image/png"_s);
    f.writeThumbnail(local.id, Qt::green);
    CloudUploadRecord remote = f.record(u"remote.png"_s, 10, 100, CloudProviderType::awsS3, CloudExpireTime::sevenDays, u"image/png"_s);
    remote.publicURL = server.url(u"/remote.png"_s);
    CloudUploadRecord pdf = f.record(u"doc.pdf"_s, 10, 100, CloudProviderType::awsS3, CloudExpireTime::sevenDays, u"application/pdf"_s);
    pdf.publicURL = server.url(u"/doc.pdf"_s);
    CloudUploadRecord ftp = f.record(u"ftp.png"_s, 10, 100, CloudProviderType::awsS3, CloudExpireTime::sevenDays, u"image/png"_s);
    ftp.publicURL = QUrl(u"ftp://127.0.0.1/ftp.png"_s);
    CloudUploadRecord broken = f.record(u"broken.png"_s, 10, 100, CloudProviderType::awsS3, CloudExpireTime::sevenDays, u"image/png"_s);
    broken.publicURL = server.url(u"/broken.png"_s);
    {
        QDir().mkpath(f.thumbnails.thumbnailsDirectory());
        QFile file(f.thumbnails.thumbnailPath(broken.id));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not an image");
    }

    CloudUploadPreviewLoader loader(f.thumbnails.thumbnailsDirectory());
    const QSize size(160, 100);
    using State = CloudUploadPreviewLoader::State;
    for (const CloudUploadRecord* r : {&local, &remote, &pdf, &ftp, &broken})
        loader.preview(*r, size);
    EXPECT_EQ(loader.preview(pdf, size).state, State::none);
    EXPECT_EQ(loader.preview(ftp, size).state, State::none);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return loader.preview(local, size).state != State::loading && loader.preview(remote, size).state != State::loading
               && loader.preview(broken, size).state != State::loading;
    }, 10000));
    ASSERT_EQ(loader.preview(local, size).state, State::loaded);
    EXPECT_EQ(loader.preview(local, size).image.size(), size);
    EXPECT_EQ(QColor(loader.preview(local, size).image.pixel(80, 50)).green() > 200, true);
    ASSERT_EQ(loader.preview(remote, size).state, State::loaded);
    EXPECT_EQ(QColor(loader.preview(remote, size).image.pixel(80, 50)).red() > 200, true);
    EXPECT_EQ(loader.preview(broken, size).state, State::loaded) << "an unreadable file falls back to the link";

    // Drawn again: no second request. Only the image links were asked for.
    loader.preview(remote, size);
    QStringList paths;
    for (const auto& r : server.received)
        paths << QString::fromLatin1(r.path);
    paths.sort();
    EXPECT_EQ(paths, (QStringList{u"/broken.png"_s, u"/remote.png"_s}));
}

TEST(CloudUploadPreviewLoader, RefusesWhatIsNoImageOrTooLarge)
{
    EXPECT_TRUE(CloudUploadPreviewLoader::decodeFilling("garbage", {10, 10}).isNull());
    EXPECT_TRUE(CloudUploadPreviewLoader::decodeFilling({}, {10, 10}).isNull());
    EXPECT_FALSE(CloudUploadPreviewLoader::isFetchable(QUrl(u"file:///etc/passwd"_s)));
    EXPECT_FALSE(CloudUploadPreviewLoader::isFetchable(QUrl(u"javascript:alert(1)"_s)));
    EXPECT_TRUE(CloudUploadPreviewLoader::isFetchable(QUrl(u"HTTPS://host.example/a.png"_s)));

    CloudUploadsRig f;
    LoopbackHttpServer server;
    server.script = [](const LoopbackHttpServer::Received&) {
        return LoopbackHttpServer::Reply(200, QByteArray(CloudUploadPreviewLoader::kMaxDownloadBytes + 1, 'x'), {}, "image/png");
    };
    CloudUploadRecord huge = f.record(u"huge.png"_s, 10, 100, CloudProviderType::awsS3, CloudExpireTime::sevenDays, u"image/png"_s);
    huge.publicURL = server.url(u"/huge.png"_s);
    CloudUploadPreviewLoader loader(f.thumbnails.thumbnailsDirectory());
    loader.preview(huge, {50, 50});
    ASSERT_TRUE(QTest::qWaitFor([&] { return loader.preview(huge, {50, 50}).state != CloudUploadPreviewLoader::State::loading; }, 20000));
    EXPECT_EQ(loader.preview(huge, {50, 50}).state, CloudUploadPreviewLoader::State::none);
}

namespace {

struct S3rverUploads : S3rverUploadsRig {
    // Uploads a picture; answers its record once the history lists it with its preview file.
    CloudUploadRecord upload(const QString& name)
    {
        const qsizetype before = history.records().size();
        const UploadResult uploaded = awaitUpload([&](auto done) { manager->upload(png(name), std::nullopt, std::nullopt, done); });
        EXPECT_TRUE(uploaded.has_value());
        EXPECT_TRUE(QTest::qWaitFor([&] { return history.records().size() == before + 1; }, 5000));
        CloudUploadRecord record;
        for (const CloudUploadRecord& r : history.records())
            if (r.fileName == name)
                record = r;
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(thumbnails.thumbnailPath(record.id)); }, 10000));
        return record;
    }
};

}  // namespace

TEST(PreferencesCloudUploadHistoryViewS3rver, ACardsTrashRemovesObjectRowAndPreview)
{
    DZ_REQUIRE_S3RVER();
    S3rverUploads f;
    const CloudUploadRecord gone = f.upload(u"gone.png"_s);
    const CloudUploadRecord stays = f.upload(u"stays.png"_s);
    ViewRig v(f.dependencies());
    CloudUploadCardView* card = v.hoveredCard(gone.id);
    ASSERT_TRUE(card);
    QTest::mouseClick(card->deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.gridNames() == QStringList{u"stays.png"_s}; }, 10000));
    EXPECT_FALSE(v.view->model().isDeleting());
    EXPECT_FALSE(v.view->errorBanner().isVisible());
    EXPECT_EQ(f.fetch(gone.publicURL).statusCode, 404);
    EXPECT_FALSE(QFile::exists(f.thumbnails.thumbnailPath(gone.id)));
    EXPECT_EQ(f.fetch(stays.publicURL).statusCode, 200);
}

TEST(PreferencesCloudUploadHistoryViewS3rver, DeleteAllTakesTheHiddenRecordsAndClearingTheHistoryKeepsTheObjects)
{
    DZ_REQUIRE_S3RVER();
    S3rverUploads f;
    const CloudUploadRecord a = f.upload(u"alpha.png"_s);
    const CloudUploadRecord b = f.upload(u"beta.png"_s);
    {
        ViewRig v(f.dependencies());
        v.typeSearch(u"alpha"_s);
        EXPECT_EQ(v.gridNames(), QStringList{u"alpha.png"_s});
        v.view->model().deleteAllFromCloud();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.history.records().isEmpty(); }, 10000));
        EXPECT_EQ(f.fetch(a.publicURL).statusCode, 404);
        EXPECT_EQ(f.fetch(b.publicURL).statusCode, 404);
        EXPECT_FALSE(QFile::exists(f.thumbnails.thumbnailPath(b.id)));
    }
    const CloudUploadRecord c = f.upload(u"gamma.png"_s);
    ViewRig v(f.dependencies());
    v.view->model().clearHistoryOnly();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.history.records().isEmpty(); }, 5000));
    EXPECT_EQ(f.fetch(c.publicURL).statusCode, 200);
    EXPECT_FALSE(QFile::exists(f.thumbnails.thumbnailPath(c.id)));
}

// A new image upload's card asks its link while the preview is still being made; the history's
// notice that the preview was written makes the card take the file, without waiting for a link
// that does not answer.
TEST(PreferencesCloudUploadHistoryView, APreviewWrittenAfterTheCardShowsTakesOverFromAHangingDownload)
{
    CloudUploadsRig f;
    QTcpServer silent;  // takes the connection and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    CloudUploadRecord fresh = f.record(u"fresh.png"_s, 0, 100, CloudProviderType::awsS3, CloudExpireTime::sevenDays, u"image/png"_s);
    fresh.publicURL = QUrl(u"http://127.0.0.1:%1/fresh.png"_s.arg(silent.serverPort()));
    f.add({fresh});
    ViewRig v(f.dependencies());
    const QSize size(160, 100);
    using State = CloudUploadPreviewLoader::State;
    EXPECT_EQ(v.view->previews().preview(fresh, size).state, State::loading);
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.hasPendingConnections(); }, 5000)) << "the link is asked";
    QTcpSocket* asked = silent.nextPendingConnection();

    f.writeThumbnail(fresh.id, Qt::green);
    f.history.notifyChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.view->previews().preview(fresh, size).state != State::loading; }, 5000));
    const CloudUploadPreviewLoader::Preview& shown = v.view->previews().preview(fresh, size);
    ASSERT_EQ(shown.state, State::loaded);
    EXPECT_GT(QColor(shown.image.pixel(80, 50)).green(), 200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked->state() != QAbstractSocket::ConnectedState; }, 5000)) << "the download stopped";
}

