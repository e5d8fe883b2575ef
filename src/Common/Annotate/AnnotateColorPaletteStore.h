#pragma once

#include "Common/Annotate/RGBAColor.h"
#include "Shared/Settings/AnnotateSettings.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>
#include <map>
#include <optional>

class QMimeData;
class UserDefaults;

// The colour pickers a palette colour can be kept for.
enum class AnnotateColorPaletteRole { canvasBackground, annotationStroke, annotationFill, textBackground };

struct AnnotateColorPaletteRoleInfo {
    AnnotateColorPaletteRole value;
    QStringView raw;
};
// One row per role, in declaration order (allCases).
inline constexpr std::array<AnnotateColorPaletteRoleInfo, 4> kAnnotateColorPaletteRoles{{
    {AnnotateColorPaletteRole::canvasBackground, u"canvasBackground"},
    {AnnotateColorPaletteRole::annotationStroke, u"annotationStroke"},
    {AnnotateColorPaletteRole::annotationFill, u"annotationFill"},
    {AnnotateColorPaletteRole::textBackground, u"textBackground"},
}};
QStringView toRaw(AnnotateColorPaletteRole role);
std::optional<AnnotateColorPaletteRole> annotateColorPaletteRoleFromRaw(QStringView raw);  // exact

// A dragged colour swatch: the colour's sRGB components and, for a favourite swatch, its role.
// Travels as plain text: the marker, "|", then the standard Base64 (padded, one line) of
// {"alpha","blue","green","red"[,"sourceFavoriteRole"]}.
struct AnnotateColorDragPayload {
    static inline const QString marker = QStringLiteral("com.didorazozavoru.annotate-color");
    // The content types drop targets accept.
    static inline const QStringList supportedContentTypes{QStringLiteral("text/plain")};

    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
    std::optional<AnnotateColorPaletteRole> sourceFavoriteRole;

    // None for a colour with no sRGB form.
    static std::optional<AnnotateColorDragPayload> make(const QColor& color,
                                                        std::optional<AnnotateColorPaletteRole> sourceFavoriteRole);
    // The sRGB colour of the components, each clamped to 0…1.
    QColor color() const;
    // The drag text; the marker alone (which no drop target takes) when the JSON cannot be made.
    QString encodedPlainText() const;
    // None unless the text is exactly the marker, "|" and padded Base64 of the JSON form.
    static std::optional<AnnotateColorDragPayload> parsePlainText(const QString& text);

    // The drag data of a swatch: its drag text as plain text; empty for a colour with no sRGB form.
    static QMimeData* mimeData(const QColor& color, std::optional<AnnotateColorPaletteRole> sourceFavoriteRole);
    // Whether a drop offers a content type the swatches take (for accepting a drag entering).
    static bool canLoad(const QMimeData& data);
    // The colour a drop carries; none when it has no plain text or the text is no colour drag text.
    static std::optional<AnnotateColorDragPayload> load(const QMimeData& data);

    bool operator==(const AnnotateColorDragPayload&) const = default;
};

// The colours the user keeps beside the fixed presets of the colour pickers: up to 24 custom
// colours (oldest first; no two alike, none clear) and, per role, up to 4 favourites in the
// user's order (no two alike; a clear colour may be one). Two colours are alike when every sRGB
// component differs by less than 0.001; a colour is clear when its alpha is at most 0.001.
//
// Stored as compact JSON data under AnnotateSettingKeys::customColors (an array of colour objects)
// and AnnotateSettingKeys::favoriteColors (an object of such arrays by role raw value; roles without
// favourites absent). Read once at construction (unreadable data is removed), written at every
// change. Colours without an sRGB form are ignored. GUI thread only.
class AnnotateColorPaletteStore : public QObject {
    Q_OBJECT
public:
    // Receives the line written when a list cannot be encoded; the standard output by default.
    using Output = std::function<void(const QString& line)>;

    static inline const QString customColorsKey = AnnotateSettingKeys::customColors.name();
    static inline const QString favoriteColorsKey = AnnotateSettingKeys::favoriteColors.name();
    static constexpr qsizetype maximumCustomColors = 24;
    static constexpr qsizetype maximumFavoriteColors = 4;

    explicit AnnotateColorPaletteStore(UserDefaults& defaults, Output output = {}, QObject* parent = nullptr);

    // Over the application's user defaults.
    static AnnotateColorPaletteStore& shared();

    QList<QColor> customColors() const;
    // A colour not yet kept (and not clear) goes last; past 24 the oldest goes.
    void addColor(const QColor& color);
    // Removes the custom colour and the same colour from the favourites of every role.
    void removeColor(const QColor& color);

    QList<QColor> favoriteColors(AnnotateColorPaletteRole role) const;
    bool isFavorite(const QColor& color, AnnotateColorPaletteRole role) const;
    // Appended unless the role has it already or holds 4.
    void addFavorite(const QColor& color, AnnotateColorPaletteRole role);
    void removeFavorite(const QColor& color, AnnotateColorPaletteRole role);

    // A drop on the role's list or its empty slot: a favourite of the same role moves to the end;
    // any other colour is added (a favourite of another role is copied).
    void acceptFavoriteDrop(const AnnotateColorDragPayload& payload, AnnotateColorPaletteRole role);
    // A drop onto one of the role's favourites: a favourite of the same role swaps places with it;
    // any other colour is added at the end.
    void acceptFavoriteDrop(const AnnotateColorDragPayload& payload, AnnotateColorPaletteRole role,
                            const QColor& targetColor);

    // For marking the selected swatch: false without a first colour; alike when both have an sRGB
    // form, else plain equality.
    static bool colorsMatch(const std::optional<QColor>& a, const QColor& b);
    // Alpha at most 0.001; a colour without an sRGB form only when it equals the clear colour.
    static bool isClear(const QColor& color);

signals:
    void customColorsChanged();
    void favoriteColorsChanged();

private:
    using Values = QList<RGBAColor>;
    using Buckets = std::map<AnnotateColorPaletteRole, Values>;

    static bool matches(const RGBAColor& a, const RGBAColor& b);
    static Values sanitized(const Values& colors, qsizetype maximumCount, bool allowsClear);
    static std::optional<qsizetype> firstMatch(const Values& colors, const RGBAColor& value);
    void commitCustomColors(const Values& colors);
    void addFavoriteValue(const RGBAColor& value, AnnotateColorPaletteRole role);
    void commitFavoriteColors(const Values& colors, AnnotateColorPaletteRole role);
    void moveFavoriteValueToEnd(const RGBAColor& value, AnnotateColorPaletteRole role);
    void swapFavoriteValues(const RGBAColor& dragged, const RGBAColor& target, AnnotateColorPaletteRole role);
    void removeFavoriteValueFromAllRoles(const RGBAColor& value);
    void persistFavoriteColors();
    Values loadStoredColors();
    Buckets loadStoredFavoriteColors();
    Values favoriteValues(AnnotateColorPaletteRole role) const;

    UserDefaults& m_defaults;
    Output m_output;
    Values m_storedColors;
    Buckets m_storedFavoriteColors;
};
