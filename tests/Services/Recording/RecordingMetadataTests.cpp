#include "Services/Recording/RecordingMetadata.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;
using Space = RecordingCoordinateSpace;
using Role = RecordingAudioSourceTrackRole;

namespace {

QByteArray sampleJson(double y = 0.25)
{
    return R"({"time": 0.5, "normalizedX": 0.1, "normalizedY": )" + QByteArray::number(y) + R"(, "isInsideCapture": true})";
}

// A record with the given members before the three required ones.
QByteArray recordJson(const QByteArray& members, const QByteArray& samples = "[" + sampleJson() + "]")
{
    return "{" + members + (members.isEmpty() ? "" : ",") + R"("captureSize": [640, 480], "samplesPerSecond": 60, "mouseSamples": )"
        + samples + "}";
}

RecordingMetadata fullRecord()
{
    RecordingMetadata record;
    record.captureSize = QSizeF(1280.5, 720);
    record.samplesPerSecond = 120;
    record.mouseSamples = {{0, 0, 1, true}, {0.1, 0.3333333333333333, 0.1, false}};
    record.audioSourceURL = u"/home/user/.local/share/Vuro Dezavovuru/Captures/RecordingMetadata/AudioSources/A B.mov"_s;
    record.audioSourceTrackRoles = {Role::systemAudio, Role::microphone};
    record.audioSourceTracks = {{1, Role::systemAudio}, {2, Role::microphone}};
    return record;
}

}  // namespace

// Each version's form, read and brought to the current one.
TEST(RecordingMetadata, ReadsEveryVersionAndCanonicalisesToVersionFive)
{
    const struct {
        const char* name;
        QByteArray members;
        int version;
        Space space;
        double canonicalY;
    } cases[] = {
        {"no version, no space: version 1, bottom-left", "", 1, Space::bottomLeftNormalized, 0.75},
        {"null version and space", R"("version": null, "coordinateSpace": null)", 1, Space::bottomLeftNormalized, 0.75},
        {"version 2 without space: top-left", R"("version": 2)", 2, Space::topLeftNormalized, 0.25},
        {"version 3 without space", R"("version": 3)", 3, Space::topLeftNormalized, 0.25},
        {"version 4 with bottom-left: flipped", R"("version": 4, "coordinateSpace": "bottomLeftNormalized")", 4,
         Space::bottomLeftNormalized, 0.75},
        {"version 5", R"("version": 5, "coordinateSpace": "topLeftNormalized")", 5, Space::topLeftNormalized, 0.25},
        {"a newer version is read alike", R"("version": 7, "coordinateSpace": "topLeftNormalized", "zoomHints": [1])", 7,
         Space::topLeftNormalized, 0.25},
        {"a whole number written as a double", R"("version": 3.0)", 3, Space::topLeftNormalized, 0.25},
    };
    for (const auto& c : cases) {
        const auto read = RecordingMetadata::fromJson(recordJson(c.members));
        ASSERT_TRUE(read) << c.name << ": " << read.error().detail.toStdString();
        EXPECT_EQ(read->version, c.version) << c.name;
        EXPECT_EQ(read->coordinateSpace, c.space) << c.name;
        EXPECT_EQ(read->captureSize, QSizeF(640, 480)) << c.name;
        EXPECT_EQ(read->samplesPerSecond, 60) << c.name;
        ASSERT_EQ(read->mouseSamples.size(), 1u) << c.name;
        EXPECT_DOUBLE_EQ(read->mouseSamples[0].normalizedY, 0.25) << c.name;
        EXPECT_FALSE(read->audioSourceURL) << c.name;
        EXPECT_TRUE(read->audioSourceTrackRoles.empty() && read->audioSourceTracks.empty()) << c.name;

        const RecordingMetadata canonical = read->canonicalizedForCurrentVersion();
        EXPECT_EQ(canonical.version, 5) << c.name;
        EXPECT_EQ(canonical.coordinateSpace, Space::topLeftNormalized) << c.name;
        EXPECT_DOUBLE_EQ(canonical.mouseSamples[0].normalizedY, c.canonicalY) << c.name;
        EXPECT_DOUBLE_EQ(canonical.mouseSamples[0].normalizedX, 0.1) << c.name;
        EXPECT_EQ(canonical.mouseSamples[0].time, 0.5) << c.name;
        EXPECT_TRUE(canonical.mouseSamples[0].isInsideCapture) << c.name;
    }
}

// The flip pins y to 0…1 and leaves x alone.
TEST(RecordingMetadata, FlippingABottomLeftRecordPinsOnlyTheVerticalFraction)
{
    RecordingMetadata record;
    record.version = 1;
    record.coordinateSpace = Space::bottomLeftNormalized;
    record.mouseSamples = {{0, 1.4, -0.2, false}, {1, 0.5, 1.3, false}};
    const RecordingMetadata canonical = record.canonicalizedForCurrentVersion();
    EXPECT_EQ(canonical.mouseSamples[0].normalizedY, 1.0);
    EXPECT_EQ(canonical.mouseSamples[1].normalizedY, 0.0);
    EXPECT_EQ(canonical.mouseSamples[0].normalizedX, 1.4);
    EXPECT_EQ(canonical.mouseSamples[0].normalizedPoint(), QPointF(1.4, 1.0));
}

// What fails the whole record: a missing or null required key, a wrong JSON type, an unknown raw
// value, a size that does not begin with two numbers, a URL that is not a file's.
TEST(RecordingMetadata, WrongTypesAndMissingKeysFailTheWholeRecord)
{
    const struct {
        const char* name;
        QByteArray json;
    } cases[] = {
        {"no mouseSamples", R"({"captureSize": [1, 1], "samplesPerSecond": 60})"},
        {"null mouseSamples", R"({"captureSize": [1, 1], "samplesPerSecond": 60, "mouseSamples": null})"},
        {"no captureSize", R"({"samplesPerSecond": 60, "mouseSamples": []})"},
        {"no samplesPerSecond", R"({"captureSize": [1, 1], "mouseSamples": []})"},
        {"captureSize of one number", R"({"captureSize": [1], "samplesPerSecond": 60, "mouseSamples": []})"},
        {"captureSize of texts", R"({"captureSize": ["1", "2"], "samplesPerSecond": 60, "mouseSamples": []})"},
        {"captureSize as an object", R"({"captureSize": {"width": 1}, "samplesPerSecond": 60, "mouseSamples": []})"},
        {"samplesPerSecond as a text", R"({"captureSize": [1, 1], "samplesPerSecond": "60", "mouseSamples": []})"},
        {"samplesPerSecond not whole", R"({"captureSize": [1, 1], "samplesPerSecond": 60.5, "mouseSamples": []})"},
        {"version as a text", recordJson(R"("version": "5")")},
        {"version too large", recordJson(R"("version": 1e12)")},
        {"unknown coordinate space", recordJson(R"("coordinateSpace": "centerNormalized")")},
        {"coordinate space as a number", recordJson(R"("coordinateSpace": 1)")},
        {"sample without time", recordJson("", R"([{"normalizedX": 0, "normalizedY": 0, "isInsideCapture": true}])")},
        {"sample with a text position", recordJson("", R"([{"time": 0, "normalizedX": "0", "normalizedY": 0, "isInsideCapture": true}])")},
        {"sample with 1 for true", recordJson("", R"([{"time": 0, "normalizedX": 0, "normalizedY": 0, "isInsideCapture": 1}])")},
        {"sample that is a number", recordJson("", "[3]")},
        {"unknown role", recordJson(R"("audioSourceTrackRoles": ["systemAudio", "camera"])")},
        {"roles as a text", recordJson(R"("audioSourceTrackRoles": "systemAudio")")},
        {"track without role", recordJson(R"("audioSourceTracks": [{"trackID": 1}])")},
        {"track with a text id", recordJson(R"("audioSourceTracks": [{"trackID": "1", "role": "microphone"}])")},
        {"audio source as a number", recordJson(R"("audioSourceURL": 5)")},
        {"audio source not a file URL", recordJson(R"("audioSourceURL": "https:\/\/example.com\/a.mov")")},
        {"audio source unparsable", recordJson(R"("audioSourceURL": "file:///a b%zz")")},
        {"not an object", "[1, 2]"},
        {"not JSON", "{\"captureSize\": [1, 1],"},
    };
    for (const auto& c : cases) {
        const auto read = RecordingMetadata::fromJson(c.json);
        EXPECT_FALSE(read) << c.name;
        if (!read)
            EXPECT_FALSE(read.error().detail.isEmpty()) << c.name;
    }
    // An empty track is a valid one.
    EXPECT_TRUE(RecordingMetadata::fromJson(recordJson("", "[]")));
}

// Written and read back equal; the keys sorted, slashes escaped, integers as integers, and the
// optional members written only when present.
TEST(RecordingMetadata, WritesSortedPrettyJsonThatReadsBackEqual)
{
    const RecordingMetadata record = fullRecord();
    const auto json = record.toJson();
    ASSERT_TRUE(json) << json.error().detail.toStdString();
    const auto back = RecordingMetadata::fromJson(*json);
    ASSERT_TRUE(back) << back.error().detail.toStdString();
    EXPECT_EQ(*back, record);

    const QByteArray text = *json;
    const QList<QByteArray> order{"\"audioSourceTrackRoles\"", "\"audioSourceTracks\"", "\"audioSourceURL\"", "\"captureSize\"",
                                  "\"coordinateSpace\"", "\"mouseSamples\"", "\"samplesPerSecond\"", "\"version\""};
    for (qsizetype i = 1; i < order.size(); ++i)
        EXPECT_LT(text.indexOf(order[i - 1]), text.indexOf(order[i])) << order[i].constData();
    EXPECT_LT(text.indexOf("\"isInsideCapture\""), text.indexOf("\"normalizedX\""));
    EXPECT_LT(text.indexOf("\"normalizedY\""), text.indexOf("\"time\""));
    EXPECT_TRUE(text.contains(R"("audioSourceURL" : "file:\/\/\/home\/user\/.local\/share\/Vuro%20Dezavovuru\/)")) << text.constData();
    EXPECT_TRUE(text.contains("\"samplesPerSecond\" : 120,\n")) << text.constData();
    EXPECT_TRUE(text.contains("\"version\" : 5\n")) << text.constData();
    EXPECT_TRUE(text.contains("\"normalizedX\" : 0.3333333333333333,")) << text.constData();
    EXPECT_TRUE(text.startsWith("{\n  \"audioSourceTrackRoles\" : [\n    \"systemAudio\",\n")) << text.constData();

    RecordingMetadata bare = record;
    bare.audioSourceURL.reset();
    bare.audioSourceTrackRoles.clear();
    bare.audioSourceTracks.clear();
    bare.mouseSamples.clear();
    const auto bareJson = bare.toJson();
    ASSERT_TRUE(bareJson);
    EXPECT_FALSE(bareJson->contains("audioSource")) << bareJson->constData();
    EXPECT_TRUE(bareJson->contains("\"mouseSamples\" : []")) << bareJson->constData();
    EXPECT_EQ(RecordingMetadata::fromJson(*bareJson).value_or(RecordingMetadata{}), bare);
}

TEST(RecordingMetadata, ANumberThatIsNotFiniteCannotBeWritten)
{
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        RecordingMetadata record = fullRecord();
        record.mouseSamples[1].time = bad;
        EXPECT_FALSE(record.toJson());
        record = fullRecord();
        record.captureSize.setWidth(-bad);
        EXPECT_FALSE(record.toJson());
    }
    EXPECT_FALSE(recordingMetadataJsonText(QJsonArray{std::numeric_limits<double>::infinity()}));
}
