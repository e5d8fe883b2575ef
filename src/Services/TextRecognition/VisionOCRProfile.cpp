#include "Services/TextRecognition/VisionOCRProfile.h"

#include "Platform/Text/TextRecognitionEngine.h"
#include "Services/TextRecognition/OCRTextLayout.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

const QStringList& commonWords()
{
    static const QStringList words {
        u"Dezavovuru V"_s, u"OCR"_s, u"Quick Access"_s, u"Annotate"_s, u"Preferences"_s, u"Export"_s, u"Shortcut"_s, u"Dezavovuru"_s};
    return words;
}

// A profile whose custom words are the common list followed by `extraWords`.
VisionOCRProfile make(QString id, QStringList languages, const QStringList& extraWords, bool autoDetect, float minimumHeight,
    float minimumConfidence, bool prefersCJK)
{
    return VisionOCRProfile {
        std::move(id), std::move(languages), commonWords() + extraWords, true, autoDetect, minimumHeight, minimumConfidence, prefersCJK};
}

VisionOCRProfile codeProfile()
{
    return VisionOCRProfile {u"code"_s, {u"en-US"_s},
        {u"Dezavovuru V"_s, u"OCRService"_s, u"QuickAccessSound"_s, u"captureOCR"_s, u"CGImage"_s, u"NSImage"_s}, false, false, 0.01f,
        0.42f, false};
}

bool idIn(const VisionOCRProfile& profile, std::initializer_list<QStringView> ids)
{
    return std::ranges::find(ids, QStringView(profile.id)) != ids.end();
}

constexpr std::initializer_list<QStringView> latinInterfaceIDs {
    u"vietnamese-interface", u"spanish-interface", u"russian-interface", u"french-interface", u"german-interface"};
constexpr std::initializer_list<QStringView> cjkInterfaceIDs {
    u"japanese-interface", u"korean-interface", u"simplified-chinese-interface", u"traditional-chinese-interface"};

} // namespace

void VisionOCRProfile::configure(TextRecognitionSettings& settings) const
{
    settings.accurate = true;
    settings.usesLanguageCorrection = usesLanguageCorrection;
    if (!recognitionLanguages.isEmpty())
        settings.recognitionLanguages = recognitionLanguages;
    if (!customWords.isEmpty())
        settings.customWords = customWords;
    if (minimumTextHeight)
        settings.minimumTextHeight = minimumTextHeight;
    settings.automaticallyDetectsLanguage = automaticallyDetectsLanguage;
}

const VisionOCRProfile& VisionOCRProfile::defaultInterface()
{
    static const VisionOCRProfile p = make(u"default-interface"_s, {}, {}, true, 0.008f, 0.58f, false);
    return p;
}

const VisionOCRProfile& VisionOCRProfile::vietnameseInterface()
{
    static const VisionOCRProfile p = make(u"vietnamese-interface"_s, {u"vi-VT"_s, u"en-US"_s},
        {u"Tài sản"_s, u"Cài đặt"_s, u"Sao chép"_s, u"Ghi chú"_s, u"Hướng dẫn"_s, u"Nội bộ"_s, u"Chỉnh sửa"_s, u"Thủ công"_s, u"Màn hình"_s,
            u"Phím tắt"_s, u"Văn bản"_s, u"Trích xuất"_s, u"Chính xác"_s},
        false, 0.006f, 0.50f, false);
    return p;
}

const VisionOCRProfile& VisionOCRProfile::spanishInterface()
{
    static const VisionOCRProfile p = make(u"spanish-interface"_s, {u"es-ES"_s, u"en-US"_s},
        {u"captura"_s, u"rápido"_s, u"fiable"_s, u"párrafos"_s, u"documentación"_s}, false, 0.006f, 0.52f, false);
    return p;
}

const VisionOCRProfile& VisionOCRProfile::russianInterface()
{
    static const VisionOCRProfile p = make(u"russian-interface"_s, {u"ru-RU"_s, u"en-US"_s},
        {u"скриншот"_s, u"заметки"_s, u"заголовки"_s, u"настройки"_s, u"документация"_s}, false, 0.006f, 0.52f, false);
    return p;
}

const VisionOCRProfile& VisionOCRProfile::frenchInterface()
{
    static const VisionOCRProfile p = make(u"french-interface"_s, {u"fr-FR"_s, u"en-US"_s},
        {u"captures"_s, u"écran"_s, u"préférences"_s, u"raccourcis"_s, u"documentation"_s}, false, 0.006f, 0.52f, false);
    return p;
}

const VisionOCRProfile& VisionOCRProfile::germanInterface()
{
    static const VisionOCRProfile p = make(u"german-interface"_s, {u"de-DE"_s, u"en-US"_s},
        {u"Bildschirmfoto"_s, u"Einstellungen"_s, u"Überschriften"_s, u"Dokumentation"_s, u"zuverlässig"_s}, false, 0.006f, 0.52f, false);
    return p;
}

const VisionOCRProfile& VisionOCRProfile::japaneseInterface()
{
    static const VisionOCRProfile p = make(u"japanese-interface"_s, {u"ja-JP"_s, u"en-US"_s},
        {u"設定"_s, u"ショートカット"_s, u"書き出し"_s, u"画面"_s, u"選択"_s}, false, 0.006f, 0.55f, true);
    return p;
}

const VisionOCRProfile& VisionOCRProfile::koreanInterface()
{
    static const VisionOCRProfile p = make(u"korean-interface"_s, {u"ko-KR"_s, u"en-US"_s},
        {u"환경설정"_s, u"단축키"_s, u"내보내기"_s, u"화면"_s, u"선택"_s}, false, 0.006f, 0.55f, true);
    return p;
}

const VisionOCRProfile& VisionOCRProfile::simplifiedChineseInterface()
{
    static const VisionOCRProfile p = make(u"simplified-chinese-interface"_s, {u"zh-Hans"_s, u"en-US"_s},
        {u"偏好设置"_s, u"快捷键"_s, u"导出"_s, u"屏幕"_s, u"选区"_s}, false, 0.006f, 0.55f, true);
    return p;
}

const VisionOCRProfile& VisionOCRProfile::traditionalChineseInterface()
{
    static const VisionOCRProfile p = make(u"traditional-chinese-interface"_s, {u"zh-Hant"_s, u"en-US"_s},
        {u"偏好設定"_s, u"快捷鍵"_s, u"匯出"_s, u"螢幕"_s, u"選取"_s}, false, 0.006f, 0.55f, true);
    return p;
}

const VisionOCRProfile& VisionOCRProfile::denseDocument()
{
    static const VisionOCRProfile p = make(u"dense-document"_s, {}, {}, true, 0.005f, 0.52f, false);
    return p;
}

const VisionOCRProfile& VisionOCRProfile::cjkRecovery()
{
    static const VisionOCRProfile p = make(u"cjk-recovery"_s, {u"zh-Hans"_s, u"zh-Hant"_s, u"ja-JP"_s, u"ko-KR"_s, u"en-US"_s},
        {u"偏好设置"_s, u"偏好設定"_s, u"快捷键"_s, u"快捷鍵"_s, u"导出"_s, u"匯出"_s, u"設定"_s, u"環境設定"_s, u"환경설정"_s}, false,
        0.004f, 0.42f, true);
    return p;
}

const VisionOCRProfile& VisionOCRProfile::autoRecovery()
{
    static const VisionOCRProfile p = make(u"auto-recovery"_s, {},
        {u"偏好设置"_s, u"偏好設定"_s, u"快捷键"_s, u"快捷鍵"_s, u"复制"_s, u"貼上"_s, u"粘贴"_s, u"設定"_s, u"환경설정"_s}, true, 0.004f,
        0.38f, false);
    return p;
}

VisionOCRProfile VisionOCRProfile::resolve(const OCRRequest& request)
{
    if (request.contentType == OCRContentType::code)
        return codeProfile();
    if (const std::optional<QString> language = OCRTextMeasures::normalizedLanguage(request)) {
        using Getter = const VisionOCRProfile& (*)();
        static const QHash<QString, Getter> byLanguage {
            {u"vi"_s, &vietnameseInterface},
            {u"es"_s, &spanishInterface},
            {u"ru"_s, &russianInterface},
            {u"fr"_s, &frenchInterface},
            {u"de"_s, &germanInterface},
            {u"ja"_s, &japaneseInterface},
            {u"ko"_s, &koreanInterface},
            {u"zh-Hans"_s, &simplifiedChineseInterface},
            {u"zh-Hant"_s, &traditionalChineseInterface},
            {u"en"_s, &defaultInterface},
        };
        if (const auto found = byLanguage.constFind(*language); found != byLanguage.cend())
            return (*found)();
    }
    return request.contentType == OCRContentType::denseDocument ? denseDocument() : defaultInterface();
}

QList<VisionOCRProfile> VisionOCRProfile::recoveryProfiles(const OCRRequest& request, const VisionOCRProfile& primary)
{
    if (idIn(primary, latinInterfaceIDs))
        return {defaultInterface(), autoRecovery(), cjkRecovery()};
    if (idIn(primary, cjkInterfaceIDs))
        return {cjkRecovery(), autoRecovery()};
    if (primary.id == u"code")
        return {defaultInterface(), autoRecovery()};
    if (primary.id == u"default-interface")
        return {cjkRecovery(), autoRecovery()};
    if (request.contentType == OCRContentType::denseDocument)
        return {cjkRecovery(), autoRecovery()};
    return {};
}

QList<VisionOCRProfile> VisionOCRProfile::enhancedRecoveryProfiles(const OCRRequest& request, const VisionOCRProfile& primary)
{
    if (request.contentType == OCRContentType::code)
        return {};
    if (idIn(primary, cjkInterfaceIDs))
        return {cjkRecovery(), autoRecovery(), defaultInterface()};
    if (primary.id == u"dense-document")
        return {autoRecovery(), cjkRecovery(), defaultInterface()};
    if (idIn(primary, latinInterfaceIDs))
        return {defaultInterface(), autoRecovery(), cjkRecovery()};
    return {cjkRecovery(), autoRecovery()};
}
