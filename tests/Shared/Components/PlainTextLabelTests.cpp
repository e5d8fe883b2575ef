#include "Shared/Components/PlainTextLabel.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString kLong = u"Select an area, isolate the subject, and optionally auto-crop the result before it is saved"_s;

// Configures a label the same way, whichever class it is.
using Configure = std::function<void(QLabel&)>;

void expectSameMeasures(QLabel& ours, const Configure& configure, const char* what)
{
    QLabel plain;
    plain.setWordWrap(true);
    configure(plain);
    SCOPED_TRACE(what);
    EXPECT_EQ(ours.sizeHint(), plain.sizeHint());
    EXPECT_EQ(ours.minimumSizeHint(), plain.minimumSizeHint());
    // Widths up and down, so that each is asked inside the range an earlier layout holds for.
    for (int width = 0; width <= 720; width += 3)
        EXPECT_EQ(ours.heightForWidth(width), plain.heightForWidth(width)) << "width " << width;
    for (int width = 719; width >= 0; width -= 5)
        EXPECT_EQ(ours.heightForWidth(width), plain.heightForWidth(width)) << "width " << width;
    EXPECT_EQ(ours.heightForWidth(QWIDGETSIZE_MAX), plain.heightForWidth(QWIDGETSIZE_MAX));
}

QFont pixelFont(int size, QFont::Weight weight = QFont::Normal)
{
    QFont font;
    font.setPixelSize(size);
    font.setWeight(weight);
    return font;
}

} // namespace

// Its sizes are QLabel's for the same label: texts that wrap, break lines or do not fit, in the
// fonts, alignments and margins the panes use, and the labels it leaves to QLabel.
TEST(PlainTextLabel, MeasuresAsAPlainLabel)
{
    const struct {
        const char* what;
        Configure configure;
    } cases[] = {
        {"empty", [](QLabel& l) { l.setText({}); }},
        {"one word", [](QLabel& l) { l.setText(u"Capture"_s); }},
        {"a sentence", [](QLabel& l) { l.setText(kLong); }},
        {"two paragraphs", [](QLabel& l) { l.setText(kLong + u"\n\nSecond line\r\nthird"_s); }},
        {"a word wider than the label", [](QLabel& l) { l.setText(u"Supercalifragilisticexpialidocious-and-then-some words"_s); }},
        {"ampersands and spaces", [](QLabel& l) { l.setText(u"Scroll & capture   with  gaps & more "_s); }},
        {"italic", [](QLabel& l) { QFont f = pixelFont(13); f.setItalic(true); l.setFont(f); l.setText(kLong + u" fff ffj"_s); }},
        {"right to left", [](QLabel& l) { l.setText(u"التقاط جزء من الشاشة ثم حفظه في المجلد المختار"_s); }},
        {"small pixel font", [](QLabel& l) { l.setText(kLong); l.setFont(pixelFont(11)); }},
        {"bold pixel font", [](QLabel& l) { l.setText(kLong); l.setFont(pixelFont(13, QFont::DemiBold)); }},
        {"point font", [](QLabel& l) { QFont f; f.setPointSizeF(8.5); l.setFont(f); l.setText(kLong); }},
        {"right aligned", [](QLabel& l) { l.setText(kLong); l.setAlignment(Qt::AlignRight | Qt::AlignBottom); }},
        {"centred", [](QLabel& l) { l.setText(kLong); l.setAlignment(Qt::AlignCenter); }},
        {"margins", [](QLabel& l) { l.setText(kLong); l.setContentsMargins(30, 4, 20, 6); }},
        {"indent and margin", [](QLabel& l) { l.setText(kLong); l.setIndent(40); l.setMargin(7); }},
        {"frame", [](QLabel& l) { l.setText(kLong); l.setFrameShape(QFrame::Box); l.setLineWidth(3); }},
        {"minimum width", [](QLabel& l) { l.setText(kLong); l.setMinimumWidth(150); }},
        {"maximum width", [](QLabel& l) { l.setText(kLong); l.setMaximumWidth(200); }},
        {"not wrapped", [](QLabel& l) { l.setWordWrap(false); l.setText(kLong); }},
        {"not wrapped, two lines, right aligned", [](QLabel& l) { l.setWordWrap(false); l.setText(u"Capture\nFullscreen"_s); l.setAlignment(Qt::AlignRight); }},
        {"rich text (QLabel's own)", [](QLabel& l) { l.setTextFormat(Qt::RichText); l.setText(u"<b>"_s + kLong + u"</b>"_s); }},
        {"selectable (QLabel's own)", [](QLabel& l) { l.setText(kLong); l.setTextInteractionFlags(Qt::TextSelectableByMouse); }},
        {"tabs (QLabel's own)", [](QLabel& l) { l.setText(u"Name\tValue\tMore words here"_s); }},
    };
    for (const auto& c : cases) {
        PlainTextLabel label;
        label.setWordWrap(true);
        c.configure(label);
        expectSameMeasures(label, c.configure, c.what);
    }
}

// Measures kept for one text, font or geometry are dropped when it changes.
TEST(PlainTextLabel, FollowsEachChange)
{
    const struct {
        const char* what;
        Configure change;
    } changes[] = {
        {"text", [](QLabel& l) { l.setText(kLong + kLong); }},
        {"font", [](QLabel& l) { l.setFont(pixelFont(22)); }},
        {"margins", [](QLabel& l) { l.setContentsMargins(30, 4, 30, 4); }},
        {"indent", [](QLabel& l) { l.setIndent(40); }},
        {"margin", [](QLabel& l) { l.setMargin(12); }},
        {"alignment", [](QLabel& l) { l.setAlignment(Qt::AlignRight); }},
        {"minimum width", [](QLabel& l) { l.setMinimumWidth(300); }},
        {"no wrap", [](QLabel& l) { l.setWordWrap(false); }},
        {"rich text", [](QLabel& l) { l.setTextFormat(Qt::RichText); l.setText(u"<b>"_s + kLong + u"</b>"_s); }},
    };
    const Configure base = [](QLabel& l) { l.setText(kLong); };
    for (const auto& c : changes) {
        PlainTextLabel label;
        label.setWordWrap(true);
        base(label);
        expectSameMeasures(label, base, c.what);
        c.change(label);
        expectSameMeasures(label, [&](QLabel& l) { base(l); c.change(l); }, c.what);
    }
}
