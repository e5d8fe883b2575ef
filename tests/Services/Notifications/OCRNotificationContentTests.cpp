#include "Services/Notifications/OCRNotificationContent.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(OCRNotificationContent, PreviewIsOneLineCutAtTheLimit)
{
    const struct {
        QString text;
        int limit;
        QString expected;
    } cases[] = {
        {u"first\n\nsecond"_s, 200, u"first second"_s},
        {u"a\r\nb\rc\vd\fe\u0085f\u2028g\u2029h"_s, 200, u"a b c d e f g h"_s},
        {u"a\n  \nb"_s, 200, u"a    b"_s},  // a line of blanks stays
        {u"abcde"_s, 5, u"abcde"_s},
        {u"abcd efgh"_s, 5, u"abcd\u2026"_s},
        {u"abcdef"_s, 5, u"abcde\u2026"_s},
        {u"abc"_s, 0, QString()},
        {u"abc"_s, -3, QString()},
        {QString(), 5, QString()},
        // User-perceived characters: an accented letter and a family emoji count once each.
        {u"e\u0301e\u0301e\u0301"_s, 2, u"e\u0301e\u0301\u2026"_s},
        {u"\U0001F468\u200D\U0001F469\u200D\U0001F467x"_s, 1, u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u2026"_s},
        {u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s, 1, u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OCRNotificationContent::preview(c.text, c.limit), c.expected) << c.text.toStdString() << " limit " << c.limit;
}

TEST(OCRNotificationContent, EachOutcomeHasItsTitleAndBody)
{
    const QString longText = QString(250, u'x');
    const struct {
        OCRCaptureOutcome outcome;
        QString title;
        QString body;
    } cases[] = {
        {OCRCaptureOutcome::copied(u"Hello\nworld"_s), u"Text has been copied"_s, u"Hello world"_s},
        {OCRCaptureOutcome::copied(longText), u"Text has been copied"_s, QString(200, u'x') + u'\u2026'},
        {OCRCaptureOutcome::failed(u"engine crashed"_s), u"OCR Failed"_s,
         u"Dezavovuru V could not recognize text from the selected area."_s},
        {OCRCaptureOutcome::noText(), u"No Text Detected"_s, u"Dezavovuru V could not find readable text in the selected area."_s},
        {OCRCaptureOutcome::qrTextOnlyUnsupported(), u"No Text Detected"_s,
         u"QR code detected, but Dezavovuru V can only copy text-based QR content."_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OCRNotificationContent::title(c.outcome), c.title);
        EXPECT_EQ(OCRNotificationContent::body(c.outcome), c.body);
    }
}
