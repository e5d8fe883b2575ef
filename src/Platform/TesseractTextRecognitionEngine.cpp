#include "Platform/TesseractTextRecognitionEngine.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QThread>

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <dlfcn.h>

#include <algorithm>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

enum FailureCode {
    invalidImage = 1,     // a null image, or one without pixels
    notInstalled = 2,     // no usable traineddata (English at least)
    engineStartFailed = 3,  // a language set could not be loaded
    recognitionFailed = 4,
};

// Tesseract parallelises one read over every core through OpenMP, and the program runs several
// reads at once (the pool, the script check beside a read, QR codes): the teams then crowd each
// other out and a read takes several times as long. Reads run in parallel; each read is serial.
// The setting belongs to the calling thread: each thread that reads makes it before its first read,
// through the loaded OpenMP runtime where Tesseract has one.
void keepEachReadSerial()
{
    using SetMaxActiveLevels = void (*)(int);
    static const auto set = reinterpret_cast<SetMaxActiveLevels>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"));
    thread_local bool done = false;
    if (set && !done)
        set(0);
    done = true;
}

// Horizontal bands of a page, cut through gaps between lines, so that several recognisers read it
// at once. A gap is a run of rows with no more than four sharp steps across the width (window
// edges, no glyphs); the cuts share the rows that hold glyphs evenly among the bands, a band for
// every 40 such rows at most. Beyond four bands the reads slow each other down (they share the
// caches) more than they gain. One band when the page is small or has no gaps near the cuts.
std::vector<std::pair<int, int>> readingBands(const QImage& gray, int most)
{
    constexpr int maximumSteps = 4, step = 40, minimumBand = 80, inkRowsPerBand = 40, mostBands = 4;
    const int height = gray.height();
    // A small page or one recogniser: one band, without looking at the rows.
    if (std::min({most, mostBands, height / minimumBand}) < 2)
        return {{0, height}};
    std::vector<bool> blank(size_t(height), false);
    std::vector<int> inkBefore(size_t(height) + 1, 0);  // rows with glyphs above each row
    for (int y = 0; y < height; ++y) {
        const uchar* row = gray.constScanLine(y);
        int steps = 0;
        for (int x = 1; x < gray.width() && steps <= maximumSteps; ++x)
            steps += std::abs(int(row[x]) - int(row[x - 1])) > step;
        blank[size_t(y)] = steps <= maximumSteps;
        inkBefore[size_t(y) + 1] = inkBefore[size_t(y)] + (blank[size_t(y)] ? 0 : 1);
    }
    // A gap between lines is at least half as tall as a line's run of rows with glyphs (the upper
    // quartile of the runs: accents above a line make runs of their own), so the narrow gap
    // between accents and their letters is never one.
    std::vector<int> inkRuns;
    for (int y = 0, run = 0; y <= height; ++y) {
        if (y < height && !blank[size_t(y)]) {
            ++run;
        } else if (run > 0) {
            inkRuns.push_back(run);
            run = 0;
        }
    }
    if (inkRuns.empty())
        return {{0, height}};
    const auto quartile = inkRuns.begin() + std::ptrdiff_t(inkRuns.size() * 3 / 4);
    std::nth_element(inkRuns.begin(), quartile, inkRuns.end());
    const int gapRows = std::max(4, *quartile / 2);
    std::vector<int> gapMiddles;
    for (int y = 0, run = 0; y < height; ++y) {
        run = blank[size_t(y)] ? run + 1 : 0;
        if (run >= gapRows && (run - gapRows) % (2 * gapRows) == 0)
            gapMiddles.push_back(y - gapRows / 2);
    }
    const int ink = inkBefore.back();
    const int count = std::min({most, mostBands, height / minimumBand, ink / inkRowsPerBand});
    if (count < 2)
        return {{0, height}};
    std::vector<std::pair<int, int>> bands;
    int start = 0;
    for (int k = 1; k < count; ++k) {
        const int target = ink * k / count;
        std::optional<int> best;
        for (const int middle : gapMiddles) {
            if (middle - start < minimumBand / 2 || height - middle < minimumBand / 2)
                continue;
            const auto distance = [&](int y) { return std::abs(inkBefore[size_t(y)] - target); };
            if (!best || distance(middle) < distance(*best))
                best = middle;
        }
        if (best && std::abs(inkBefore[size_t(*best)] - target) <= ink / count / 2 && inkBefore[size_t(*best)] > inkBefore[size_t(start)]) {
            bands.emplace_back(start, *best);
            start = *best;
        }
    }
    bands.emplace_back(start, height);
    return bands;
}

TextRecognitionFailure recognitionFailure(FailureCode code, QString description)
{
    return TextRecognitionFailure{.domain = u"tesseract"_s, .code = code, .description = std::move(description)};
}

// Application identifiers (and their bare language codes) to the packs that read them.
const std::map<QString, QString>& packForIdentifier()
{
    static const std::map<QString, QString> table{
        {u"en-US"_s, u"eng"_s}, {u"en"_s, u"eng"_s},         {u"vi-VT"_s, u"vie"_s},       {u"vi"_s, u"vie"_s},
        {u"es-ES"_s, u"spa"_s}, {u"es"_s, u"spa"_s},         {u"ru-RU"_s, u"rus"_s},       {u"ru"_s, u"rus"_s},
        {u"fr-FR"_s, u"fra"_s}, {u"fr"_s, u"fra"_s},         {u"de-DE"_s, u"deu"_s},       {u"de"_s, u"deu"_s},
        {u"ja-JP"_s, u"jpn"_s}, {u"ja"_s, u"jpn"_s},         {u"ko-KR"_s, u"kor"_s},       {u"ko"_s, u"kor"_s},
        {u"zh-Hans"_s, u"chi_sim"_s}, {u"zh-Hant"_s, u"chi_tra"_s},
    };
    return table;
}

// Scripts named by orientation and script detection to the pack that reads them.
QString packForScript(const QString& script)
{
    static const std::map<QString, QString> table{
        {u"Latin"_s, u"eng"_s},     {u"Han"_s, u"chi_sim"_s},  {u"Japanese"_s, u"jpn"_s}, {u"Hiragana"_s, u"jpn"_s},
        {u"Katakana"_s, u"jpn"_s},  {u"Hangul"_s, u"kor"_s},   {u"Korean"_s, u"kor"_s},   {u"Cyrillic"_s, u"rus"_s},
    };
    const auto found = table.find(script);
    return found == table.end() ? QString() : found->second;
}

// A pool key: recognisers initialised alike are interchangeable.
struct RecognizerKey {
    QString languages;  // "vie+eng"; "osd" for the script detector
    bool usesLanguageCorrection = true;
    QStringList customWords;

    bool operator<(const RecognizerKey& other) const
    {
        return std::tie(languages, usesLanguageCorrection, customWords)
               < std::tie(other.languages, other.usesLanguageCorrection, other.customWords);
    }
};

struct Pool {
    std::vector<std::unique_ptr<tesseract::TessBaseAPI>> idle;
    int created = 0;
};

// The words of the custom entries, one a line as Tesseract's user-words file wants them
// (an entry of several words favours each of them).
QStringList userWords(const QStringList& entries)
{
    QStringList words;
    for (const QString& entry : entries)
        for (const QString& word : entry.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts))
            if (!words.contains(word))
                words.append(word);
    return words;
}

// Same letters once accents are set aside: canonical decomposition without its marks.
QString baseLetters(const QString& text)
{
    QString base;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (!c.isMark())
            base.append(c);
    return base;
}

QString takeUtf8(char* text)
{
    QString result = QString::fromUtf8(text);
    delete[] text;
    return result;
}

// One symbol's replacement in the engine's reading.
struct Substitution {
    qsizetype position = 0;
    qsizetype length = 0;
    QString text;
    float confidenceLoss = 0;  // 0 … 1 below the engine's own reading
};

// Up to four readings that differ from `reading` in the accents of one symbol, best first.
QList<TextRecognitionReading> alternateReadings(const TextRecognitionReading& reading, std::vector<Substitution> substitutions)
{
    std::ranges::stable_sort(substitutions, {}, &Substitution::confidenceLoss);
    QList<TextRecognitionReading> readings;
    for (const Substitution& s : substitutions) {
        if (readings.size() == 4)
            break;
        QString string = reading.string;
        string.replace(s.position, s.length, s.text);
        const bool repeated = std::ranges::any_of(readings, [&](const TextRecognitionReading& r) { return r.string == string; });
        if (!repeated && string != reading.string)
            readings.append({string, std::clamp(reading.confidence - s.confidenceLoss, 0.0f, 1.0f)});
    }
    return readings;
}

}  // namespace

struct TesseractTextRecognitionEngine::Impl {
    QString requestedDataPath;

    std::mutex mutex;
    std::condition_variable returned;
    std::map<RecognizerKey, Pool> pools;
    // Filled by the first successful look at the data folder.
    bool probed = false;
    QString dataPath;
    std::set<QString> installed;

    int recognizersPerKey = 0;

    int poolLimit() const { return recognizersPerKey > 0 ? recognizersPerKey : std::max(1, QThread::idealThreadCount()); }

    std::unique_ptr<tesseract::TessBaseAPI> makeRecognizer(const RecognizerKey& key, const QString& userWordsPath,
                                                           const QString& path) const
    {
        auto api = std::make_unique<tesseract::TessBaseAPI>();
        std::vector<std::string> names{"debug_file"};
        std::vector<std::string> values{"/dev/null"};
        if (!key.usesLanguageCorrection) {
            names.insert(names.end(), {"load_system_dawg", "load_freq_dawg"});
            values.insert(values.end(), {"0", "0"});
        }
        if (!userWordsPath.isEmpty()) {
            names.push_back("user_words_file");
            values.push_back(userWordsPath.toStdString());
        }
        const bool osd = key.languages == u"osd"_s;
        const QByteArray pathBytes = QFile::encodeName(path);
        const int status = api->Init(path.isEmpty() ? nullptr : pathBytes.constData(), key.languages.toUtf8().constData(),
                                     osd ? tesseract::OEM_TESSERACT_ONLY : tesseract::OEM_LSTM_ONLY, nullptr, 0, &names,
                                     &values, false);
        if (status != 0)
            return nullptr;
        if (osd) {
            api->SetPageSegMode(tesseract::PSM_OSD_ONLY);
        } else {
            api->SetPageSegMode(tesseract::PSM_AUTO);
            api->SetVariable("lstm_choice_mode", "2");  // per-symbol alternatives for the readings
        }
        return api;
    }

    // Finds the data folder and its packs; English must be there.
    std::expected<void, TextRecognitionFailure> probe()
    {
        std::lock_guard lock(mutex);
        if (probed)
            return {};
        QString path = requestedDataPath;
        if (path.isEmpty()) {
            // Tesseract decides its default folder (TESSDATA_PREFIX or the installed one).
            tesseract::TessBaseAPI api;
            const std::vector<std::string> names{"debug_file"}, values{"/dev/null"};
            if (api.Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY, nullptr, 0, &names, &values, false) != 0)
                return std::unexpected(notInstalledFailure());
            path = QFile::decodeName(api.GetDatapath());
        }
        std::set<QString> packs;
        for (const QFileInfo& file : QDir(path).entryInfoList({u"*.traineddata"_s}, QDir::Files | QDir::Readable))
            packs.insert(file.completeBaseName());
        if (!packs.contains(u"eng"_s))
            return std::unexpected(notInstalledFailure());
        dataPath = path;
        installed = std::move(packs);
        probed = true;
        return {};
    }

    static TextRecognitionFailure notInstalledFailure()
    {
        return recognitionFailure(notInstalled, u"Text recognition is not installed: the English language data of Tesseract "
                                                u"(tesseract-ocr-eng) is missing."_s);
    }

    QString languagesFor(const QStringList& packs) const
    {
        QStringList chosen;
        for (const QString& pack : packs)
            if (!pack.isEmpty() && installed.contains(pack) && !chosen.contains(pack))
                chosen.append(pack);
        if (!chosen.contains(u"eng"_s))
            chosen.append(u"eng"_s);
        return chosen.join(u'+');
    }

    // A recogniser lent to one call; it goes back to its pool afterwards.
    struct Lease {
        Impl* impl = nullptr;
        RecognizerKey key;
        std::unique_ptr<tesseract::TessBaseAPI> api;

        Lease() = default;
        Lease(Lease&&) = default;
        ~Lease()
        {
            if (!api)
                return;
            api->Clear();
            std::lock_guard lock(impl->mutex);
            impl->pools[key].idle.push_back(std::move(api));
            impl->returned.notify_all();  // one variable serves every key
        }
    };

    std::expected<Lease, TextRecognitionFailure> lease(const RecognizerKey& key)
    {
        QStringList words;
        QString path;
        {
            std::unique_lock lock(mutex);
            Pool& pool = pools[key];
            returned.wait(lock, [&] { return !pool.idle.empty() || pool.created < poolLimit(); });
            if (!pool.idle.empty()) {
                Lease lease;
                lease.impl = this;
                lease.key = key;
                lease.api = std::move(pool.idle.back());
                pool.idle.pop_back();
                return lease;
            }
            words = userWords(key.customWords);
            path = dataPath;
            ++pool.created;  // the slot is taken while the recogniser loads outside the lock
        }
        // Tesseract reads the user-words file only while it loads, so the file lives just as long.
        std::optional<QTemporaryFile> wordsFile;
        if (!words.isEmpty()) {
            wordsFile.emplace(QDir::tempPath() + u"/dz-ocr-words-XXXXXX.txt"_s);
            if (!wordsFile->open() || wordsFile->write((words.join(u'\n') + u'\n').toUtf8()) < 0 || !wordsFile->flush()) {
                std::lock_guard lock(mutex);
                --pools[key].created;
                returned.notify_all();  // one variable serves every key
                return std::unexpected(
                    recognitionFailure(engineStartFailed, u"The custom words for text recognition could not be written."_s));
            }
        }
        auto api = makeRecognizer(key, wordsFile ? wordsFile->fileName() : QString(), path);
        wordsFile.reset();
        if (!api) {
            std::lock_guard lock(mutex);
            --pools[key].created;
            returned.notify_all();  // one variable serves every key
            return std::unexpected(recognitionFailure(engineStartFailed, u"Text recognition could not load the language data “%1”."_s
                                                                             .arg(key.languages)));
        }
        Lease lease;
        lease.impl = this;
        lease.key = key;
        lease.api = std::move(api);
        return lease;
    }

    // The pack of the script that orientation and script detection sees; empty when it cannot tell.
    QString detectedScriptPack(const QImage& gray)
    {
        {
            std::lock_guard lock(mutex);
            if (!installed.contains(u"osd"_s))
                return {};
        }
        auto leased = lease(RecognizerKey{.languages = u"osd"_s, .usesLanguageCorrection = true, .customWords = {}});
        if (!leased)
            return {};
        tesseract::TessBaseAPI& api = *leased->api;
        keepEachReadSerial();
    api.SetImage(gray.constBits(), gray.width(), gray.height(), 1, int(gray.bytesPerLine()));
        int orientation = 0;
        float orientationConfidence = 0, scriptConfidence = 0;
        const char* script = nullptr;
        if (!api.DetectOrientationScript(&orientation, &orientationConfidence, &script, &scriptConfidence) || !script)
            return {};
        return packForScript(QString::fromUtf8(script));
    }
};

TesseractTextRecognitionEngine::TesseractTextRecognitionEngine(QString dataPath, int recognizersPerKey)
    : d(std::make_unique<Impl>())
{
    d->requestedDataPath = std::move(dataPath);
    d->recognizersPerKey = recognizersPerKey;
}

TesseractTextRecognitionEngine::~TesseractTextRecognitionEngine() = default;

QString TesseractTextRecognitionEngine::tesseractLanguages(const QStringList& identifiers) const
{
    if (!d->probe())
        return u"eng"_s;
    QStringList packs;
    for (const QString& identifier : identifiers) {
        const auto found = packForIdentifier().find(identifier);
        if (found != packForIdentifier().end())
            packs.append(found->second);
    }
    std::lock_guard lock(d->mutex);
    return d->languagesFor(packs);
}

std::expected<QList<TextRecognitionLine>, TextRecognitionFailure>
TesseractTextRecognitionEngine::recognize(const QImage& image, const TextRecognitionSettings& settings) const
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return std::unexpected(recognitionFailure(invalidImage, u"The image could not be read for text recognition."_s));
    if (auto probed = d->probe(); !probed)
        return std::unexpected(probed.error());

    // The LSTM model reads glyphs of about 30 pixels best: text of a 1× capture (12–14 px) gains a
    // lot from a smooth 2× copy, a 2× capture does not. Huge images stay as they are (time, memory).
    const qint64 pixels = qint64(image.width()) * image.height();
    const bool upscale = settings.accurate && image.devicePixelRatio() <= 1.0 && pixels * 4 <= 3840LL * 2400;
    const int scale = upscale ? 2 : 1;
    // Onto white (transparent parts read as background), then grey.
    QImage flat(image.width() * scale, image.height() * scale, QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QImage source = image;
        source.setDevicePixelRatio(1);
        painter.drawImage(flat.rect(), source);
    }
    const QImage gray = flat.convertToFormat(QImage::Format_Grayscale8);
    const double width = gray.width(), height = gray.height();

    QStringList packs;
    for (const QString& identifier : settings.recognitionLanguages) {
        const auto found = packForIdentifier().find(identifier);
        if (found != packForIdentifier().end())
            packs.append(found->second);
    }
    if (packs.isEmpty() && settings.automaticallyDetectsLanguage) {
        // English first while the script detector runs beside it (at the capture's own size, a
        // quarter of the work); another script reads the image again with its pack.
        const QImage small = scale == 1 ? gray : gray.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        auto script = std::async(std::launch::async, [this, &small] { return d->detectedScriptPack(small); });
        TextRecognitionSettings fixed = settings;
        fixed.automaticallyDetectsLanguage = false;
        auto english = recognize(image, fixed);
        const QString pack = script.get();
        const auto identifier = std::ranges::find_if(packForIdentifier(), [&](const auto& entry) { return entry.second == pack; });
        if (pack.isEmpty() || pack == u"eng"_s || identifier == packForIdentifier().end())
            return english;
        fixed.recognitionLanguages = {identifier->first};
        return recognize(image, fixed);
    }
    QString languages;
    {
        std::lock_guard lock(d->mutex);
        languages = d->languagesFor(packs);
    }

    const RecognizerKey key{languages, settings.usesLanguageCorrection, settings.customWords};
    using Read = std::expected<QList<TextRecognitionLine>, TextRecognitionFailure>;
    const auto readBand = [&](std::pair<int, int> band) -> Read {
        auto leased = d->lease(key);
        if (!leased)
            return std::unexpected(leased.error());
        tesseract::TessBaseAPI& api = *leased->api;
        keepEachReadSerial();
        const int bandTop = band.first;
        // Page layout analysis splits a line of widely spaced glyphs into blocks of its own.
        api.SetPageSegMode(settings.readsSingleLine ? tesseract::PSM_SINGLE_LINE : tesseract::PSM_AUTO);
        api.SetImage(gray.constScanLine(bandTop), gray.width(), band.second - bandTop, 1, int(gray.bytesPerLine()));
        api.SetSourceResolution(int(96 * std::max(1.0, image.devicePixelRatio()) * scale));
        if (api.Recognize(nullptr) != 0)
            return std::unexpected(recognitionFailure(recognitionFailed, u"Text recognition failed on this image."_s));

        bool preservesSpaces = false;
        api.GetBoolVariable("preserve_interword_spaces", &preservesSpaces);

        // Pixel rectangle (top-left origin) to the unit square with y up.
        const auto normalized = [&](int left, int top, int right, int bottom) {
            return QRectF(left / width, 1.0 - bottom / height, (right - left) / width, (bottom - top) / height);
        };

        QList<TextRecognitionLine> lines;
        std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
        if (!it)
            return lines;
        // A box of the band in the page's pixels.
        const auto boxOf = [&](tesseract::PageIteratorLevel level, int& l, int& t, int& r, int& b) {
            it->BoundingBox(level, &l, &t, &r, &b);
            t += bandTop;
            b += bandTop;
        };

        struct Building {
            TextRecognitionLine line;
            TextRecognitionReading reading;
            int top = 0, bottom = 0;
            int previousWordRight = -1;
            std::vector<Substitution> substitutions;
        };
        std::optional<Building> current;
        const auto finish = [&] {
            if (!current)
                return;
            const bool tooLow = settings.minimumTextHeight
                                && (current->bottom - current->top) < *settings.minimumTextHeight * height;
            if (!current->reading.string.trimmed().isEmpty() && !tooLow) {
                current->line.readings.append(current->reading);
                current->line.readings.append(alternateReadings(current->reading, std::move(current->substitutions)));
                lines.append(std::move(current->line));
            }
            current.reset();
        };

        do {
            if (it->Empty(tesseract::RIL_SYMBOL))
                continue;
            if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE) || !current) {
                finish();
                current.emplace();
                int l = 0, t = 0, r = 0, b = 0;
                boxOf(tesseract::RIL_TEXTLINE, l, t, r, b);
                current->top = t;
                current->bottom = b;
                current->line.boundingBox = normalized(l, t, r, b);
                current->line.confidence = std::clamp(it->Confidence(tesseract::RIL_TEXTLINE) / 100.0f, 0.0f, 1.0f);
                current->reading.confidence = current->line.confidence;
            }
            Building& line = *current;
            if (it->IsAtBeginningOf(tesseract::RIL_WORD)) {
                int l = 0, t = 0, r = 0, b = 0;
                boxOf(tesseract::RIL_WORD, l, t, r, b);
                // Packs that keep the page's own spacing (Chinese, Japanese) join words without a
                // space where none was printed; others put one space between words.
                if (line.previousWordRight >= 0 && (!preservesSpaces || it->BlanksBeforeWord() > 0)) {
                    line.reading.string.append(u' ');
                    line.line.characterBoxes.append(normalized(line.previousWordRight, line.top, std::max(l, line.previousWordRight), line.bottom));
                }
                line.previousWordRight = r;
            }
            const QString symbol = takeUtf8(it->GetUTF8Text(tesseract::RIL_SYMBOL));
            int l = 0, t = 0, r = 0, b = 0;
            boxOf(tesseract::RIL_SYMBOL, l, t, r, b);
            const QRectF box = normalized(l, t, r, b);
            const qsizetype position = line.reading.string.size();
            line.reading.string.append(symbol);
            for (qsizetype unit = 0; unit < symbol.size(); ++unit)
                line.line.characterBoxes.append(box);

            // Alternatives that only change the accents of this symbol.
            if (settings.accurate && !symbol.isEmpty()) {
                const QString base = baseLetters(symbol);
                float chosen = it->Confidence(tesseract::RIL_SYMBOL);
                std::vector<std::pair<QString, float>> choices;
                tesseract::ChoiceIterator choice(*it);
                do {
                    const char* text = choice.GetUTF8Text();
                    if (text)
                        choices.emplace_back(QString::fromUtf8(text), choice.Confidence());
                } while (choice.Next());
                for (const auto& [text, confidence] : choices)
                    if (text == symbol)
                        chosen = confidence;
                for (const auto& [text, confidence] : choices)
                    if (text != symbol && !text.isEmpty() && baseLetters(text) == base)
                        line.substitutions.push_back({position, symbol.size(), text, std::max(0.0f, chosen - confidence) / 100.0f});
            }
        } while (it->Next(tesseract::RIL_SYMBOL));
        finish();
        return lines;
    };

    // A tall page is read in bands at once, each by its own recogniser; lines come band by band.
    const std::vector<std::pair<int, int>> bands
        = settings.readsSingleLine ? std::vector<std::pair<int, int>>{{0, gray.height()}} : readingBands(gray, d->poolLimit());
    std::vector<std::future<Read>> others;
    for (size_t band = 1; band < bands.size(); ++band)
        others.push_back(std::async(std::launch::async, [&readBand, &bands, band] { return readBand(bands[band]); }));
    Read lines = readBand(bands.front());
    for (std::future<Read>& other : others) {
        Read more = other.get();
        if (lines && more)
            lines->append(*more);
        else if (lines)
            lines = std::unexpected(more.error());
    }
    return lines;
}

const TextRecognitionEngine& sharedTextRecognitionEngine()
{
    // Never destroyed: its recognisers share Tesseract's model cache, which is torn down at exit.
    static const auto* engine = new TesseractTextRecognitionEngine();
    return *engine;
}
