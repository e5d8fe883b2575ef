#include "Platform/Desktop/AXElementInspector.h"

#include <QLocale>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The AtspiRole enumeration, in order, by the names AT-SPI gives its roles.
constexpr std::array kRoleNames{
    "invalid", "accelerator label", "alert", "animation", "arrow", "calendar", "canvas", "check box",
    "check menu item", "color chooser", "column header", "combo box", "date editor", "desktop icon",
    "desktop frame", "dial", "dialog", "directory pane", "drawing area", "file chooser", "filler",
    "focus traversable", "font chooser", "frame", "glass pane", "html container", "icon", "image",
    "internal frame", "label", "layered pane", "list", "list item", "menu", "menu bar", "menu item",
    "option pane", "page tab", "page tab list", "panel", "password text", "popup menu", "progress bar",
    "push button", "radio button", "radio menu item", "root pane", "row header", "scroll bar",
    "scroll pane", "separator", "slider", "spin button", "split pane", "status bar", "table",
    "table cell", "table column header", "table row header", "tearoff menu item", "terminal", "text",
    "toggle button", "tool bar", "tool tip", "tree", "tree table", "unknown", "viewport", "window",
    "extended", "header", "footer", "paragraph", "ruler", "application", "autocomplete", "edit bar",
    "embedded", "entry", "chart", "caption", "document frame", "heading", "page", "section",
    "redundant object", "form", "link", "input method window", "table row", "tree item",
    "document spreadsheet", "document presentation", "document text", "document web", "document email",
    "comment", "list box", "grouping", "image map", "notification", "info bar", "level bar", "title bar",
    "block quote", "audio", "video", "definition", "article", "landmark", "log", "marquee", "math",
    "rating", "timer", "static", "math fraction", "math root", "subscript", "superscript",
    "description list", "description term", "description value", "footnote", "content deletion",
    "content insertion", "mark", "suggestion", "push button menu", "switch",
};

// The shortest decimal form of a double that reads back the same, with at least one decimal
// ("10.0", "0.95", "96.5").
QString decimal(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u"inf"_s) && !text.contains(u"nan"_s))
        text += u".0"_s;
    return text;
}

void write(const AXInspectorLog& log, const QString& message, const AXInspectorLogDetails& details = {})
{
    if (log)
        log(AXInspectorLogLevel::debug, message, details);
}

}  // namespace

const std::set<QString>& AXElementInspector::acceptableRoles()
{
    // Each line: the roles standing for one kind of element (see docs/platform.md).
    static const std::set<QString> roles{
        u"push button"_s, u"toggle button"_s,                                      // button
        u"link"_s,                                                                 // link
        u"check box"_s, u"switch"_s,                                               // check box
        u"radio button"_s, u"page tab"_s,                                          // radio button
        u"entry"_s, u"password text"_s,                                            // text field
        u"text"_s,                                                                 // text area
        u"push button menu"_s,                                                     // pop-up button
        u"menu item"_s, u"check menu item"_s, u"radio menu item"_s, u"tearoff menu item"_s,  // menu item
        u"image"_s, u"icon"_s,                                                     // image
        u"table cell"_s,                                                           // cell
        u"label"_s, u"static"_s, u"caption"_s,                                     // static text
        u"panel"_s, u"filler"_s, u"grouping"_s, u"section"_s,                      // group
        u"scroll pane"_s, u"viewport"_s,                                           // scroll area
        u"document web"_s,                                                         // web area
        u"menu"_s, u"popup menu"_s,                                                // menu
        u"menu bar"_s,                                                             // menu bar
        u"split pane"_s,                                                           // split group
        u"table"_s,                                                                // table, grid
        u"tree"_s, u"tree table"_s,                                                // outline
        u"table row"_s, u"list item"_s, u"tree item"_s,                            // row
        u"tool bar"_s,                                                             // toolbar
        u"heading"_s,                                                              // heading
        u"paragraph"_s,                                                            // paragraph
        u"list"_s, u"list box"_s,                                                  // list
        u"form"_s,                                                                 // form
        u"document frame"_s, u"document text"_s, u"document spreadsheet"_s,
        u"document presentation"_s, u"document email"_s,                           // document
        u"landmark"_s,                                                             // landmark, region
        u"block quote"_s,                                                          // block quote
        u"combo box"_s,                                                            // combo box
        u"slider"_s,                                                               // slider
        u"page tab list"_s,                                                        // tab group
    };
    return roles;
}

const std::set<QString>& AXElementInspector::rejectedRoles()
{
    static const std::set<QString> roles{u"application"_s, u"desktop frame"_s, u"unknown"_s, u"invalid"_s};
    return roles;
}

QString AXElementInspector::roleName(unsigned role)
{
    return role < kRoleNames.size() ? QString::fromLatin1(kRoleNames[role]) : u"unknown"_s;
}

bool AXElementInspector::isMeaningful(const AXElementSnapshot& element, int depth, const AXInspectorLog& log)
{
    const QString prefix = u"isMeaningful(depth: %1): false ("_s.arg(depth);
    if (!element.role) {
        write(log, prefix + u"role is nil)"_s);
        return false;
    }
    const QString& role = *element.role;
    if (rejectedRoles().contains(role)) {
        write(log, prefix + u"rejected role)"_s, {{u"role"_s, role}});
        return false;
    }
    if (!acceptableRoles().contains(role)) {
        write(log, prefix + u"role not in acceptableRoles)"_s, {{u"role"_s, role}});
        return false;
    }
    const QSizeF size = element.size;
    if (size.width() < minimumSide || size.height() < minimumSide) {
        write(log, prefix + u"size too small)"_s,
              {{u"role"_s, role}, {u"size"_s, decimal(size.width()) + u'x' + decimal(size.height())}});
        return false;
    }
    const std::optional<QSizeF>& window = element.containingWindowSize;
    if (!window || window->width() <= 0 || window->height() <= 0)
        return true;
    const double ratio = (size.width() * size.height()) / (window->width() * window->height());
    if (ratio > maximumWindowRatio) {
        write(log, prefix + u"window ratio > "_s + decimal(maximumWindowRatio) + u')',
              {{u"role"_s, role}, {u"ratio"_s, decimal(ratio)}});
        return false;
    }
    return true;
}

std::optional<AXElementSnapshot> AXElementInspector::findMeaningful(const AXElementSnapshot& element, const AXInspectorLog& log)
{
    std::optional<AXElementSnapshot> current = element;
    for (int depth = 0;; ++depth) {
        if (isMeaningful(*current, depth, log)) {
            write(log, u"findMeaningful: accepted element at depth %1"_s.arg(depth), {{u"role"_s, current->role.value_or(u"nil"_s)}});
            return current;
        }
        // The parent of the last level is resolved but never examined.
        current = current->parent();
        if (depth == maxParentDepth - 1) {
            write(log, u"findMeaningful: reached maxParentDepth without success"_s);
            return std::nullopt;
        }
        if (!current)
            return std::nullopt;
    }
}
