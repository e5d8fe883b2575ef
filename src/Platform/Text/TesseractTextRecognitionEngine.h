#pragma once

#include "Platform/Text/TextRecognitionEngine.h"

#include <chrono>
#include <memory>

// Tesseract 5 (LSTM) behind TextRecognitionEngine. Initialised recognisers are expensive, so they
// are kept in a pool per language set, correction switch and custom words, and reused while reads
// follow each other; once no read has run for a while, all but one of the last language set are
// released, with the memory the reads freed, and load again when a read needs them. A page is
// laid out once, then its lines are read by several recognisers at once. The fast level reads the
// image as given and offers the engine's reading alone; the accurate one reads small text from a
// 2× copy and adds readings with other accents.
class TesseractTextRecognitionEngine final : public TextRecognitionEngine {
public:
    // `dataPath`: the folder with the *.traineddata files; empty: Tesseract's own default
    // (TESSDATA_PREFIX, else the installed folder). `recognizersPerKey`: the most recognisers
    // loaded for one pool key, further calls wait for one to come back; 0: one per core.
    // `idleKeep`: how long the engine stays quiet (no read running) before it releases recognisers.
    explicit TesseractTextRecognitionEngine(
        QString dataPath = {}, int recognizersPerKey = 0, std::chrono::milliseconds idleKeep = kDefaultIdleKeep);
    ~TesseractTextRecognitionEngine() override;

    // Long enough for the runs of one request and a capture soon after; short enough that the
    // warm-up's script detector is gone by the time the program settles after its start.
    static constexpr std::chrono::milliseconds kDefaultIdleKeep {2000};

    std::expected<QList<TextRecognitionLine>, TextRecognitionFailure> recognize(
        const QImage& image, const TextRecognitionSettings& settings) const override;

    // The Tesseract language string ("vie+eng") for language identifiers, in priority order,
    // without repeats and without packs that are not installed; "eng" always takes part.
    QString tesseractLanguages(const QStringList& identifiers) const;

    // Recognisers loaded now, lent out or idle, of every pool.
    int loadedRecognizers() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
