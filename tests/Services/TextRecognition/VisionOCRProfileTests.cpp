#include "Services/TextRecognition/VisionOCRProfile.h"

#include "Platform/Text/TextRecognitionEngine.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QStringList common {
    u"Dezavovuru V"_s, u"OCR"_s, u"Quick Access"_s, u"Annotate"_s, u"Preferences"_s, u"Export"_s, u"Shortcut"_s, u"Dezavovuru"_s};

QStringList ids(const QList<VisionOCRProfile>& profiles)
{
    QStringList out;
    for (const VisionOCRProfile& p : profiles)
        out.append(p.id);
    return out;
}

OCRRequest profileRequest(std::optional<QString> language, OCRContentType type = OCRContentType::interfaceText)
{
    return OCRRequest {QImage(), std::move(language), type};
}

TEST(VisionOCRProfile, CatalogueHoldsEveryValue)
{
    struct Row {
        const VisionOCRProfile& profile;
        QString id;
        QStringList languages;
        QStringList extraWords;
        bool autoDetect;
        float height;
        float confidence;
        bool cjk;
    };
    const Row rows[] = {
        {VisionOCRProfile::defaultInterface(), u"default-interface"_s, {}, {}, true, 0.008f, 0.58f, false},
        {VisionOCRProfile::vietnameseInterface(), u"vietnamese-interface"_s, {u"vi-VT"_s, u"en-US"_s},
            {u"Tài sản"_s, u"Cài đặt"_s, u"Sao chép"_s, u"Ghi chú"_s, u"Hướng dẫn"_s, u"Nội bộ"_s, u"Chỉnh sửa"_s, u"Thủ công"_s,
                u"Màn hình"_s, u"Phím tắt"_s, u"Văn bản"_s, u"Trích xuất"_s, u"Chính xác"_s},
            false, 0.006f, 0.50f, false},
        {VisionOCRProfile::spanishInterface(), u"spanish-interface"_s, {u"es-ES"_s, u"en-US"_s},
            {u"captura"_s, u"rápido"_s, u"fiable"_s, u"párrafos"_s, u"documentación"_s}, false, 0.006f, 0.52f, false},
        {VisionOCRProfile::russianInterface(), u"russian-interface"_s, {u"ru-RU"_s, u"en-US"_s},
            {u"скриншот"_s, u"заметки"_s, u"заголовки"_s, u"настройки"_s, u"документация"_s}, false, 0.006f, 0.52f, false},
        {VisionOCRProfile::frenchInterface(), u"french-interface"_s, {u"fr-FR"_s, u"en-US"_s},
            {u"captures"_s, u"écran"_s, u"préférences"_s, u"raccourcis"_s, u"documentation"_s}, false, 0.006f, 0.52f, false},
        {VisionOCRProfile::germanInterface(), u"german-interface"_s, {u"de-DE"_s, u"en-US"_s},
            {u"Bildschirmfoto"_s, u"Einstellungen"_s, u"Überschriften"_s, u"Dokumentation"_s, u"zuverlässig"_s}, false, 0.006f, 0.52f,
            false},
        {VisionOCRProfile::japaneseInterface(), u"japanese-interface"_s, {u"ja-JP"_s, u"en-US"_s},
            {u"設定"_s, u"ショートカット"_s, u"書き出し"_s, u"画面"_s, u"選択"_s}, false, 0.006f, 0.55f, true},
        {VisionOCRProfile::koreanInterface(), u"korean-interface"_s, {u"ko-KR"_s, u"en-US"_s},
            {u"환경설정"_s, u"단축키"_s, u"내보내기"_s, u"화면"_s, u"선택"_s}, false, 0.006f, 0.55f, true},
        {VisionOCRProfile::simplifiedChineseInterface(), u"simplified-chinese-interface"_s, {u"zh-Hans"_s, u"en-US"_s},
            {u"偏好设置"_s, u"快捷键"_s, u"导出"_s, u"屏幕"_s, u"选区"_s}, false, 0.006f, 0.55f, true},
        {VisionOCRProfile::traditionalChineseInterface(), u"traditional-chinese-interface"_s, {u"zh-Hant"_s, u"en-US"_s},
            {u"偏好設定"_s, u"快捷鍵"_s, u"匯出"_s, u"螢幕"_s, u"選取"_s}, false, 0.006f, 0.55f, true},
        {VisionOCRProfile::denseDocument(), u"dense-document"_s, {}, {}, true, 0.005f, 0.52f, false},
        {VisionOCRProfile::cjkRecovery(), u"cjk-recovery"_s, {u"zh-Hans"_s, u"zh-Hant"_s, u"ja-JP"_s, u"ko-KR"_s, u"en-US"_s},
            {u"偏好设置"_s, u"偏好設定"_s, u"快捷键"_s, u"快捷鍵"_s, u"导出"_s, u"匯出"_s, u"設定"_s, u"環境設定"_s, u"환경설정"_s}, false,
            0.004f, 0.42f, true},
        {VisionOCRProfile::autoRecovery(), u"auto-recovery"_s, {},
            {u"偏好设置"_s, u"偏好設定"_s, u"快捷键"_s, u"快捷鍵"_s, u"复制"_s, u"貼上"_s, u"粘贴"_s, u"設定"_s, u"환경설정"_s}, true,
            0.004f, 0.38f, false},
    };
    for (const Row& row : rows) {
        const VisionOCRProfile& p = row.profile;
        SCOPED_TRACE(row.id.toStdString());
        EXPECT_EQ(p.id, row.id);
        EXPECT_EQ(p.recognitionLanguages, row.languages);
        EXPECT_EQ(p.customWords, common + row.extraWords);
        EXPECT_TRUE(p.usesLanguageCorrection);
        EXPECT_EQ(p.automaticallyDetectsLanguage, row.autoDetect);
        EXPECT_EQ(p.minimumTextHeight, row.height);
        EXPECT_EQ(p.minimumAcceptableConfidence, row.confidence);
        EXPECT_EQ(p.prefersCJKContent, row.cjk);
    }
}

TEST(VisionOCRProfile, CodeContentGetsTheCodeProfileWhateverTheLanguage)
{
    for (const auto& language : {std::optional<QString>(), std::optional(u"ja"_s), std::optional(u"vi"_s)}) {
        const VisionOCRProfile code = VisionOCRProfile::resolve(profileRequest(language, OCRContentType::code));
        EXPECT_EQ(code.id, u"code"_s);
        EXPECT_EQ(code.recognitionLanguages, QStringList {u"en-US"_s});
        EXPECT_FALSE(code.usesLanguageCorrection);
        EXPECT_FALSE(code.automaticallyDetectsLanguage);
        EXPECT_EQ(code.minimumTextHeight, 0.01f);
        EXPECT_EQ(code.minimumAcceptableConfidence, 0.42f);
        EXPECT_FALSE(code.prefersCJKContent);
        EXPECT_EQ(code.customWords,
            (QStringList {u"Dezavovuru V"_s, u"OCRService"_s, u"QuickAccessSound"_s, u"captureOCR"_s, u"CGImage"_s, u"NSImage"_s}));
        for (const QString& word : common.sliced(1))
            EXPECT_FALSE(code.customWords.contains(word)) << word.toStdString();
    }
}

TEST(VisionOCRProfile, ResolvesByLanguageThenContentType)
{
    using enum OCRContentType;
    const struct {
        std::optional<QString> language;
        OCRContentType type;
        QString profile;
    } cases[] = {
        {u"vi"_s, interfaceText, u"vietnamese-interface"_s},
        {u"es"_s, interfaceText, u"spanish-interface"_s},
        {u"ru"_s, interfaceText, u"russian-interface"_s},
        {u"fr"_s, denseDocument, u"french-interface"_s},
        {u"de"_s, interfaceText, u"german-interface"_s},
        {u"ja"_s, interfaceText, u"japanese-interface"_s},
        {u"ko"_s, interfaceText, u"korean-interface"_s},
        {u"zh-Hans"_s, interfaceText, u"simplified-chinese-interface"_s},
        {u"zh-TW"_s, interfaceText, u"traditional-chinese-interface"_s},
        {u"zh"_s, interfaceText, u"default-interface"_s},
        {u"zh"_s, denseDocument, u"dense-document"_s},
        {u"pt"_s, interfaceText, u"default-interface"_s},
        {u"pt"_s, denseDocument, u"dense-document"_s},
        {u"en"_s, denseDocument, u"default-interface"_s},
        {std::nullopt, denseDocument, u"dense-document"_s},
        {u""_s, denseDocument, u"dense-document"_s},
        {std::nullopt, interfaceText, u"default-interface"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VisionOCRProfile::resolve(profileRequest(c.language, c.type)).id, c.profile)
            << c.language.value_or(u"(none)"_s).toStdString() << " " << rawValue(c.type).toStdString();
}

TEST(VisionOCRProfile, RecoveryAndEnhancedListsFollowThePrimary)
{
    using enum OCRContentType;
    const struct {
        std::optional<QString> language;
        OCRContentType type;
        QStringList recovery;
        QStringList enhanced;
    } cases[] = {
        {std::nullopt, interfaceText, {u"cjk-recovery"_s, u"auto-recovery"_s}, {u"cjk-recovery"_s, u"auto-recovery"_s}},
        {std::nullopt, denseDocument, {u"cjk-recovery"_s, u"auto-recovery"_s},
            {u"auto-recovery"_s, u"cjk-recovery"_s, u"default-interface"_s}},
        {u"en"_s, denseDocument, {u"cjk-recovery"_s, u"auto-recovery"_s}, {u"cjk-recovery"_s, u"auto-recovery"_s}},
        {u"ja"_s, code, {u"default-interface"_s, u"auto-recovery"_s}, {}},
        {u"vi"_s, interfaceText, {u"default-interface"_s, u"auto-recovery"_s, u"cjk-recovery"_s},
            {u"default-interface"_s, u"auto-recovery"_s, u"cjk-recovery"_s}},
        {u"de"_s, denseDocument, {u"default-interface"_s, u"auto-recovery"_s, u"cjk-recovery"_s},
            {u"default-interface"_s, u"auto-recovery"_s, u"cjk-recovery"_s}},
        {u"ko"_s, interfaceText, {u"cjk-recovery"_s, u"auto-recovery"_s}, {u"cjk-recovery"_s, u"auto-recovery"_s, u"default-interface"_s}},
        {u"zh-Hant"_s, denseDocument, {u"cjk-recovery"_s, u"auto-recovery"_s},
            {u"cjk-recovery"_s, u"auto-recovery"_s, u"default-interface"_s}},
    };
    for (const auto& c : cases) {
        const OCRRequest r = profileRequest(c.language, c.type);
        const VisionOCRProfile primary = VisionOCRProfile::resolve(r);
        SCOPED_TRACE(primary.id.toStdString() + " " + rawValue(c.type).toStdString());
        EXPECT_EQ(ids(VisionOCRProfile::recoveryProfiles(r, primary)), c.recovery);
        EXPECT_EQ(ids(VisionOCRProfile::enhancedRecoveryProfiles(r, primary)), c.enhanced);
    }
    // A dense-document primary outside dense content has no fallbacks.
    EXPECT_TRUE(VisionOCRProfile::recoveryProfiles(profileRequest(std::nullopt), VisionOCRProfile::denseDocument()).isEmpty());
}

TEST(VisionOCRProfile, ConfigureLeavesUnsetFieldsAndAlwaysSetsDetection)
{
    TextRecognitionSettings settings;
    settings.recognitionLanguages = {u"xx-YY"_s};
    settings.customWords = {u"kept"_s};
    settings.usesLanguageCorrection = false;
    settings.automaticallyDetectsLanguage = false;
    settings.accurate = false;
    VisionOCRProfile::defaultInterface().configure(settings);
    EXPECT_EQ(settings.recognitionLanguages, QStringList {u"xx-YY"_s});
    EXPECT_EQ(settings.customWords, common);
    EXPECT_TRUE(settings.usesLanguageCorrection);
    EXPECT_TRUE(settings.automaticallyDetectsLanguage);
    EXPECT_EQ(settings.minimumTextHeight, 0.008f);
    EXPECT_TRUE(settings.accurate);

    VisionOCRProfile::resolve(profileRequest(std::nullopt, OCRContentType::code)).configure(settings);
    EXPECT_EQ(settings.recognitionLanguages, QStringList {u"en-US"_s});
    EXPECT_FALSE(settings.usesLanguageCorrection);
    EXPECT_FALSE(settings.automaticallyDetectsLanguage);
    EXPECT_EQ(settings.minimumTextHeight, 0.01f);

    VisionOCRProfile bare {u"bare"_s, {}, {}, true, false, std::nullopt, 0.5f, false};
    bare.configure(settings);
    EXPECT_EQ(settings.minimumTextHeight, 0.01f); // absent leaves the earlier value
    EXPECT_EQ(settings.customWords.first(), u"Dezavovuru V"_s);
    EXPECT_FALSE(settings.automaticallyDetectsLanguage);
}

} // namespace
