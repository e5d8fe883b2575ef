#include "Features/Annotate/Models/MockupPreset.h"

#include "Features/Annotate/Models/AnnotateCanvasPreset.h"

#include <QHashFunctions>

using namespace Qt::StringLiterals;

namespace {

MockupPreset builtIn(const QString& name, double x, double y, double z, double perspective, double padding)
{
    return {QUuid::createUuid(), name, x, y, z, perspective, padding};
}

// Adding 0.0 turns -0 into +0.
size_t hashNumber(double value, size_t seed) { return qHash(value + 0.0, seed); }

} // namespace

const MockupPreset& MockupPreset::flat()
{
    static const MockupPreset preset = builtIn(u"Flat"_s, 0, 0, 0, 0.5, 40);
    return preset;
}

const MockupPreset& MockupPreset::leftTilt()
{
    static const MockupPreset preset = builtIn(u"Left Tilt"_s, 0, -15, 0, 0.5, 60);
    return preset;
}

const MockupPreset& MockupPreset::rightTilt()
{
    static const MockupPreset preset = builtIn(u"Right Tilt"_s, 0, 15, 0, 0.5, 60);
    return preset;
}

const MockupPreset& MockupPreset::topView()
{
    static const MockupPreset preset = builtIn(u"Top View"_s, 15, 0, 0, 0.4, 60);
    return preset;
}

const MockupPreset& MockupPreset::isometricLeft()
{
    static const MockupPreset preset = builtIn(u"Isometric Left"_s, 12, -20, 0, 0.3, 80);
    return preset;
}

const MockupPreset& MockupPreset::isometricRight()
{
    static const MockupPreset preset = builtIn(u"Isometric Right"_s, 12, 20, 0, 0.3, 80);
    return preset;
}

const MockupPreset& MockupPreset::heroShot()
{
    static const MockupPreset preset = builtIn(u"Hero Shot"_s, 8, -25, 2, 0.25, 100);
    return preset;
}

const MockupPreset& MockupPreset::dramatic()
{
    static const MockupPreset preset = builtIn(u"Dramatic"_s, 20, -30, 5, 0.2, 120);
    return preset;
}

QJsonObject MockupPreset::toJson() const
{
    return {
        {u"id"_s, canonicalUuidString(id)}, {u"name"_s, name},
        {u"rotationX"_s, rotationX},        {u"rotationY"_s, rotationY},
        {u"rotationZ"_s, rotationZ},        {u"perspective"_s, perspective},
        {u"padding"_s, padding},
    };
}

std::expected<MockupPreset, AnnotateDecodingError> MockupPreset::fromJson(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    if (!value.isObject())
        return std::unexpected(AnnotateDecodingError {u"A mockup preset is not an object."_s});
    MockupPreset preset;
    const auto id = uuidFromCanonicalString(object.value(u"id"_s).toString());
    if (!object.value(u"id"_s).isString() || !id)
        return std::unexpected(AnnotateDecodingError {u"The mockup preset's \"id\" is missing or no UUID."_s});
    preset.id = *id;
    if (!object.value(u"name"_s).isString())
        return std::unexpected(AnnotateDecodingError {u"The mockup preset's \"name\" is missing."_s});
    preset.name = object.value(u"name"_s).toString();
    for (auto [key, field] : {std::pair {u"rotationX"_s, &MockupPreset::rotationX},
                              std::pair {u"rotationY"_s, &MockupPreset::rotationY},
                              std::pair {u"rotationZ"_s, &MockupPreset::rotationZ},
                              std::pair {u"perspective"_s, &MockupPreset::perspective},
                              std::pair {u"padding"_s, &MockupPreset::padding}}) {
        const QJsonValue number = object.value(key);
        if (!number.isDouble())
            return std::unexpected(
                AnnotateDecodingError {u"The mockup preset's \"%1\" is missing or not a number."_s.arg(key)});
        preset.*field = number.toDouble();
    }
    return preset;
}

size_t qHash(const MockupPreset& preset, size_t seed) noexcept
{
    seed = qHash(preset.id, seed);
    seed = qHash(preset.name, seed);
    for (double number : {preset.rotationX, preset.rotationY, preset.rotationZ, preset.perspective, preset.padding})
        seed = hashNumber(number, seed);
    return seed;
}
