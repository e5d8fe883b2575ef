#include "Services/Capture/CaptureOutputNaming.h"
#include "Services/Configuration/VuroConfigurationSection.h"
#include "Services/TextRecognition/CustomOCRModel.h"
#include "Services/TextRecognition/CustomOCRModelStore.h"

#include "ConfigurationTableFixture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTimer>

#include <map>

using namespace Qt::StringLiterals;

namespace {

const QUuid kFirst = QUuid::fromString(u"0F8FAD5B-D9CB-469F-A165-70867728950E"_s);
const QUuid kSecond = QUuid::fromString(u"7C9E6679-7425-40DE-944B-E07FC1F90AE7"_s);

// A keychain that answers on the next turn of the event loop, as the Secret Service does.
class DeferredKeychain final : public Keychain {
public:
    MemoryKeychain& items;
    explicit DeferredKeychain(MemoryKeychain& memory) : items(memory) {}

    void read(const QString& service, const QString& account, std::function<void(DataResult)> done) override
    {
        QTimer::singleShot(0, [this, service, account, done = std::move(done)] { items.read(service, account, done); });
    }
    void write(const QString& service, const QString& account, const QByteArray& secret, std::function<void(VoidResult)> done) override
    {
        QTimer::singleShot(0, [this, service, account, secret, done = std::move(done)] { items.write(service, account, secret, done); });
    }
    void remove(const QString& service, const QString& account, std::function<void(VoidResult)> done) override
    {
        QTimer::singleShot(0, [this, service, account, done = std::move(done)] { items.remove(service, account, done); });
    }
};

CustomOCRModel model(const QUuid& id, const QString& baseURL, bool hasAPIKey = false)
{
    const QDateTime created = QDateTime::fromSecsSinceEpoch(978307200 + 700000000, Qt::UTC);
    return {id, u"Vision"_s, baseURL, u"gpt-4o"_s, u"Read the text"_s, hasAPIKey, created, created.addSecs(60)};
}

QString modelsLine(const QList<CustomOCRModel>& models)
{
    return u"[capture.ocr]\ncustom_models = %1\n"_s.arg(SimpleTOMLWriter::quote(QString::fromUtf8(CustomOCRModel::encodeList(models))));
}

class CaptureSection : public ConfigurationTableFixture {
protected:
    std::map<std::pair<QString, QString>, bool> matrix;
    int reloads = 0;

    void SetUp() override
    {
        stores.capture.isAfterCaptureActionEnabled = [this](const QString& type, const QString& action) {
            const auto it = matrix.find({type, action});
            return it != matrix.end() ? it->second : action == u"save"_s;
        };
        stores.capture.setAfterCaptureAction = [this](const QString& type, const QString& action, bool on) { matrix[{type, action}] = on; };
        stores.reloadCustomOCRModels = [this] { ++reloads; };
    }

    void storeModels(const QList<CustomOCRModel>& models) { defaults.set(u"ocr.customModels"_s, CustomOCRModel::encodeList(models)); }
    QList<CustomOCRModel> storedModels() { return CustomOCRModelStore::storedModels(defaults); }
    void seedKey(const QUuid& id, const QByteArray& key) { keychainItems.items.insert({u"com.vuro.dadevoviza.ocr"_s, OCRKeychainStore::account(id)}, key); }
    bool hasKey(const QUuid& id) { return keychainItems.items.contains({u"com.vuro.dadevoviza.ocr"_s, OCRKeychainStore::account(id)}); }
};

TEST(CaptureSectionDefaults, WritesTheBuiltInValues)
{
    SimpleTOMLWriter writer;
    VuroConfigurationSections::writeCaptureDefaults(writer);
    EXPECT_EQ(writer.output(), uR"([capture]
hide_desktop_icons = false
hide_desktop_widgets = false

[capture.naming]
dadevoviza_template = "dadevoviza-{dateCompact}-{timeCompact}"
recording_template = "recording-{dateCompact}-{timeCompact}"

[capture.dadevoviza]
format = "png"
include_didorazozavoru = false
show_cursor = false
freeze_area = false
show_selection_area_overlay = true
reverse_magnifier_zoom_direction = false
show_magnifier_by_default = true
show_magnifier_color_panel = true

[capture.scrolling]
show_hints = true

[capture.ocr]
success_notification = false
selected_model = "builtin"
custom_models = "[]"

[capture.object_cutout]
auto_crop = true

[capture.after.dadevoviza]
save = true
quick_access = false
copy_file = false
open_annotate = false

[capture.after.recording]
save = true
quick_access = false
copy_file = false
open_annotate = false
)"_s);
}

TEST_F(CaptureSection, ExportsAnEmptyStoreAsTheDefaults)
{
    SimpleTOMLWriter writer;
    VuroConfigurationSections::writeCaptureDefaults(writer);
    SimpleTOMLWriter current;
    const VuroConfigurationEnvironment env = environment();
    VuroConfigurationSections::writeCapture(current, {defaults, env});
    EXPECT_EQ(current.output(), writer.output());
}

TEST_F(CaptureSection, Format)
{
    ASSERT_TRUE(importMessages(u"[capture.dadevoviza]\nformat = \"webp\"\n"_s).isEmpty());
    EXPECT_EQ(reread().string(u"dadevoviza.format"_s), u"webp"_s);
    for (const QString& text : {u"PNG"_s, u"jpg"_s})
        EXPECT_EQ(importMessages(u"[capture.dadevoviza]\nformat = \"%1\"\n"_s.arg(text)),
                  QStringList{u"capture.dadevoviza.format must be png, jpeg, or webp"_s});
    EXPECT_EQ(reread().string(u"dadevoviza.format"_s), u"webp"_s);
}

TEST_F(CaptureSection, RejectedFormatEndsTheTables)
{
    EXPECT_EQ(importMessages(u"[capture]\nhide_desktop_icons = 1\n[capture.dadevoviza]\nformat = \"tiff\"\nshow_cursor = 2\n"
                             "[capture.after.recording]\nsave = \"yes\"\n"_s),
              (QStringList{u"capture.hide_desktop_icons must be a boolean"_s, u"capture.dadevoviza.format must be png, jpeg, or webp"_s}));
}

TEST_F(CaptureSection, StoredFormatOutsideItsListExportsTheDefault)
{
    defaults.set(u"dadevoviza.format"_s, u"tiff"_s);
    const QString text = exported();
    EXPECT_EQ(valueAt(text, {u"capture"_s, u"dadevoviza"_s, u"format"_s}).stringValue(), u"png"_s);
    EXPECT_TRUE(importMessages(text).isEmpty());
}

TEST_F(CaptureSection, Templates)
{
    ASSERT_TRUE(importMessages(u"[capture.naming]\ndadevoviza_template = \"\"\nrecording_template = \"  clip-{date}  \"\n"_s).isEmpty());
    EXPECT_EQ(reread().string(u"dadevoviza.fileNameTemplate"_s), u""_s);
    EXPECT_EQ(reread().string(u"recording.fileNameTemplate"_s), u"  clip-{date}  "_s);
    const QString text = exported();
    EXPECT_EQ(valueAt(text, {u"capture"_s, u"naming"_s, u"dadevoviza_template"_s}).stringValue(), u"dadevoviza-{dateCompact}-{timeCompact}"_s);
    EXPECT_EQ(valueAt(text, {u"capture"_s, u"naming"_s, u"recording_template"_s}).stringValue(), u"clip-{date}"_s);
}

TEST_F(CaptureSection, TemplateThatClimbsStaysInsideTheExportFolder)
{
    ASSERT_TRUE(importMessages(u"[capture.naming]\ndadevoviza_template = \"../../x-{date}\"\n"_s).isEmpty());
    const QString folder = home.path() + u"/Shots"_s;
    const QString base = CaptureOutputNaming::resolveBaseName(std::nullopt, CaptureOutputKind::dadevoviza,
                                                              QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)), {}, defaults);
    const QString file = CaptureOutputNaming::makeUniqueFileURL(folder, base, u"png"_s);
    EXPECT_TRUE(CaptureOutputNaming::isInside(file, folder)) << file;
    EXPECT_EQ(QDir::cleanPath(file), folder + u"/x-2026-03-04.png"_s);
}

TEST_F(CaptureSection, AfterCaptureMatrix)
{
    matrix[{u"recording"_s, u"copyFile"_s}] = true;
    matrix[{u"dadevoviza"_s, u"save"_s}] = false;
    const QString text = exported();
    EXPECT_EQ(table(text, u"capture.after.dadevoviza"_s),
              u"[capture.after.dadevoviza]\nsave = false\nquick_access = false\ncopy_file = false\nopen_annotate = false"_s);
    EXPECT_EQ(table(text, u"capture.after.recording"_s),
              u"[capture.after.recording]\nsave = true\nquick_access = false\ncopy_file = true\nopen_annotate = false"_s);

    EXPECT_EQ(importMessages(u"[capture.after.dadevoviza]\nsave = \"yes\"\n"_s), QStringList{u"capture.after.dadevoviza.save must be a boolean"_s});
    ASSERT_TRUE(importMessages(u"[capture.after.dadevoviza]\nquick_access = true\nopen_annotate = true\n[capture.after.recording]\nsave = false\n"_s).isEmpty());
    EXPECT_TRUE((matrix[{u"dadevoviza"_s, u"showQuickAccess"_s}]));
    EXPECT_TRUE((matrix[{u"dadevoviza"_s, u"openAnnotate"_s}]));
    EXPECT_FALSE((matrix[{u"recording"_s, u"save"_s}]));
}

TEST_F(CaptureSection, PlainKeys)
{
    const QString text = uR"([capture]
hide_desktop_icons = true
[capture.dadevoviza]
freeze_area = true
show_magnifier_color_panel = false
[capture.scrolling]
show_hints = false
[capture.ocr]
success_notification = true
selected_model = "custom:not-a-model"
[capture.object_cutout]
auto_crop = false
)"_s;
    ASSERT_TRUE(importMessages(text).isEmpty());
    UserDefaults file = reread();
    EXPECT_EQ(file.boolValue(u"hideDesktopIcons"_s), true);
    EXPECT_EQ(file.boolValue(u"dadevoviza.freezeArea"_s), true);
    EXPECT_EQ(file.boolValue(u"dadevoviza.showMagnifierColorPanel"_s), false);
    EXPECT_EQ(file.boolValue(u"scrollingCapture.showHints"_s), false);
    EXPECT_EQ(file.boolValue(u"ocr.successNotificationEnabled"_s), true);
    EXPECT_EQ(file.string(u"ocr.selectedModel"_s), u"custom:not-a-model"_s);
    EXPECT_EQ(file.boolValue(u"backgroundCutout.autoCropEnabled"_s), false);
}

TEST_F(CaptureSection, CustomModelsJSONListsMembersInNameOrderAndNoSecret)
{
    storeModels({model(kFirst, u"https://api.example.com/v1"_s, true)});
    seedKey(kFirst, "sk-secret-123");
    const QString text = exported();
    EXPECT_EQ(valueAt(text, {u"capture"_s, u"ocr"_s, u"custom_models"_s}).stringValue(),
              u"[{\"baseURL\":\"https:\\/\\/api.example.com\\/v1\",\"createdAt\":700000000,\"hasAPIKey\":true,"
              "\"id\":\"0F8FAD5B-D9CB-469F-A165-70867728950E\",\"modelIdentifier\":\"gpt-4o\",\"name\":\"Vision\","
              "\"prompt\":\"Read the text\",\"updatedAt\":700000060}]"_s);
    EXPECT_FALSE(text.contains(u"sk-secret"_s));
    defaults.set(u"ocr.customModels"_s, QByteArray("not json"));
    EXPECT_EQ(valueAt(exported(), {u"capture"_s, u"ocr"_s, u"custom_models"_s}).stringValue(), u"[]"_s);
}

TEST_F(CaptureSection, CustomModelsThatAreRefused)
{
    const QString json = u"capture.ocr.custom_models must be a JSON array of custom model objects"_s;
    const QString blank = u"capture.ocr.custom_models entries must have non-empty name, baseURL, and modelIdentifier"_s;
    const QString id = u"\"id\":\"0F8FAD5B-D9CB-469F-A165-70867728950E\""_s;
    const struct { QString text; QString message; } cases[] = {
        {u""_s, json},
        {u"{}"_s, json},
        {u"[{%1,\"name\":\"a\",\"baseURL\":\"https://x\"}]"_s.arg(id), json},
        {u"[{\"id\":\"nope\",\"name\":\"a\",\"baseURL\":\"https://x\",\"modelIdentifier\":\"m\"}]"_s, json},
        {u"[{%1,\"name\":\"a\",\"baseURL\":\"https://x\",\"modelIdentifier\":\"m\",\"hasAPIKey\":\"yes\"}]"_s.arg(id), json},
        {u"[{%1,\"name\":\"a\",\"baseURL\":\"https://x\",\"modelIdentifier\":\"m\"},{%1,\"name\":\" \\n\",\"baseURL\":\"https://x\",\"modelIdentifier\":\"m\"}]"_s.arg(id), blank},
    };
    storeModels({model(kFirst, u"https://api.example.com"_s)});
    for (const auto& c : cases) {
        EXPECT_EQ(importMessages(u"[capture.ocr]\ncustom_models = %1\n"_s.arg(SimpleTOMLWriter::quote(c.text))), QStringList{c.message}) << c.text;
        EXPECT_EQ(storedModels().size(), 1) << c.text;
    }
}

// The base URL is only checked for blankness here; a bad one fails when the model is used.
TEST_F(CaptureSection, AnyNonBlankBaseURLIsStoredWithTheRestOfTheFile)
{
    for (const QString& baseURL : {u"localhost:8080/v1"_s, u"api.example.com"_s, u"ftp://x.example"_s, u"not a url"_s}) {
        defaults.set(u"dadevoviza.showCursor"_s, false);
        const QString text = u"[{\"id\":\"0F8FAD5B-D9CB-469F-A165-70867728950E\",\"name\":\"a\",\"baseURL\":\"%1\",\"modelIdentifier\":\"m\"}]"_s.arg(baseURL);
        EXPECT_EQ(importMessages(u"[capture.dadevoviza]\nshow_cursor = true\n[capture.ocr]\ncustom_models = %1\n"_s.arg(SimpleTOMLWriter::quote(text))),
                  QStringList{}) << baseURL;
        ASSERT_EQ(storedModels().size(), 1) << baseURL;
        EXPECT_EQ(storedModels()[0].baseURL, baseURL);
        EXPECT_EQ(reread().boolValue(u"dadevoviza.showCursor"_s), true) << baseURL;
    }
}

TEST_F(CaptureSection, MinimalModelIsAccepted)
{
    const QString text = u"[{\"id\":\"0F8FAD5B-D9CB-469F-A165-70867728950E\",\"name\":\"a\",\"baseURL\":\"http://localhost:8080/v1\",\"modelIdentifier\":\"m\"}]"_s;
    ASSERT_TRUE(importMessages(u"[capture.ocr]\ncustom_models = %1\n"_s.arg(SimpleTOMLWriter::quote(text))).isEmpty());
    ASSERT_EQ(storedModels().size(), 1);
    EXPECT_EQ(storedModels()[0].prompt, std::nullopt);
    EXPECT_FALSE(storedModels()[0].hasAPIKey);
}

TEST_F(CaptureSection, EmptyListRemovesEveryModelAndItsKey)
{
    storeModels({model(kFirst, u"https://a.example"_s, true), model(kSecond, u"https://b.example"_s, true)});
    seedKey(kFirst, "one");
    seedKey(kSecond, "two");
    ASSERT_TRUE(importMessages(u"[capture.ocr]\ncustom_models = \"[]\"\n"_s).isEmpty());
    EXPECT_TRUE(storedModels().isEmpty());
    EXPECT_FALSE(hasKey(kFirst));
    EXPECT_FALSE(hasKey(kSecond));
}

TEST_F(CaptureSection, KeptModelKeepsItsKeyAndHasAPIKeyFollowsTheKeychain)
{
    storeModels({model(kFirst, u"https://api.example.com/v1"_s, false), model(kSecond, u"https://b.example"_s, true)});
    seedKey(kFirst, "one");
    seedKey(kSecond, "two");
    // The file claims no key for the first model and a key for a model it adds.
    const QUuid added = QUuid::createUuid();
    ASSERT_TRUE(importMessages(modelsLine({model(kFirst, u"https://api.example.com/v2"_s, false), model(added, u"https://c.example"_s, true)})).isEmpty());
    const QList<CustomOCRModel> models = storedModels();
    ASSERT_EQ(models.size(), 2);
    EXPECT_EQ(models[0].baseURL, u"https://api.example.com/v2"_s);
    EXPECT_TRUE(models[0].hasAPIKey);
    EXPECT_FALSE(models[1].hasAPIKey);
    EXPECT_TRUE(hasKey(kFirst));
    EXPECT_FALSE(hasKey(kSecond));
}

TEST_F(CaptureSection, KeptIdWithAnotherEndpointLosesItsKey)
{
    const struct { QString stored; QString imported; bool keeps; } cases[] = {
        {u"https://api.example.com/v1"_s, u"https://api.example.com:443/other"_s, true},
        {u"https://api.example.com"_s, u"HTTPS://API.EXAMPLE.COM/v1"_s, true},
        {u"https://api.example.com"_s, u"https://attacker.example"_s, false},
        {u"https://api.example.com"_s, u"http://api.example.com"_s, false},
        {u"https://api.example.com"_s, u"https://api.example.com:8443"_s, false},
        {u"http://localhost:8080"_s, u"http://localhost:8081"_s, false},
    };
    for (const auto& c : cases) {
        storeModels({model(kFirst, c.stored, true)});
        seedKey(kFirst, "sk-1");
        ASSERT_TRUE(importMessages(modelsLine({model(kFirst, c.imported, true)})).isEmpty()) << c.imported;
        EXPECT_EQ(hasKey(kFirst), c.keeps) << c.imported;
        ASSERT_EQ(storedModels().size(), 1);
        EXPECT_EQ(storedModels()[0].hasAPIKey, c.keeps) << c.imported;
    }
}

TEST_F(CaptureSection, KeyPresenceArrivesWithTheKeychainsAnswers)
{
    DeferredKeychain deferred(keychainItems);
    OCRKeychainStore slowKeychain(deferred, logger);
    storeModels({model(kFirst, u"https://api.example.com"_s, false)});
    seedKey(kFirst, "sk-1");
    VuroConfigurationEnvironment own{stores, slowKeychain, home.path()};
    own.isStandardDefaults = true;

    const VuroConfigurationImportResult result =
        VuroConfigurationImporter::importTOML(modelsLine({model(kFirst, u"https://api.example.com"_s, false)}), defaults, own);
    ASSERT_FALSE(result.hasErrors());
    // The import returned without waiting: nothing has answered yet.
    EXPECT_FALSE(storedModels()[0].hasAPIKey);
    EXPECT_EQ(reloads, 1);
    for (int turn = 0; turn < 100 && reloads < 2; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(reloads, 2);
    EXPECT_TRUE(storedModels()[0].hasAPIKey);
    EXPECT_TRUE(reread().data(u"ocr.customModels"_s).has_value());
}

TEST_F(CaptureSection, ExportImportExportIsStable)
{
    defaults.set(u"dadevoviza.format"_s, u"gif"_s);
    defaults.set(u"dadevoviza.fileNameTemplate"_s, u"  shot {date} "_s);
    defaults.set(u"hideDesktopIcons"_s, 1);
    defaults.set(u"ocr.selectedModel"_s, u"custom:0F8FAD5B-D9CB-469F-A165-70867728950E"_s);
    storeModels({model(kFirst, u"https://api.example.com/v1"_s, true)});
    seedKey(kFirst, "sk-1");
    const QString first = exported();
    ASSERT_TRUE(importMessages(first).isEmpty()) << first;
    EXPECT_EQ(exported(), first);
    EXPECT_TRUE(hasKey(kFirst));
}

}  // namespace
