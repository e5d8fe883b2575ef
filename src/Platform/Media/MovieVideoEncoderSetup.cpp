#include "Platform/Media/MovieVideoEncoderSetup.h"

#include <algorithm>
#include <cmath>
#include <limits>

void setUpMovieVideoEncoder(const FFmpegApi& api, AVCodecContext& encoder, AVDictionary*& options, const AVOutputFormat& muxer,
                            const MovieVideoEncoderSetup& setup)
{
    encoder.width = setup.width + (setup.width & 1);
    encoder.height = setup.height + (setup.height & 1);
    encoder.pix_fmt = AV_PIX_FMT_YUV420P;
    encoder.time_base = kMovieVideoEncoderTimeBase;
    encoder.framerate = setup.frameRate;
    encoder.gop_size = setup.frameRate.num > 0 && setup.frameRate.den > 0 ? std::max(1, int(std::ceil(av_q2d(setup.frameRate) - 1e-9))) : 1;
    if (setup.constantRateFactor && setup.maximumBitrate > 0) {
        encoder.rc_max_rate = setup.maximumBitrate;
        encoder.rc_buffer_size = int(std::min<int64_t>(2 * setup.maximumBitrate, std::numeric_limits<int>::max()));
    } else if (!setup.constantRateFactor && setup.averageBitrate > 0) {
        encoder.bit_rate = setup.averageBitrate;
    }
    if (setup.threads > 0)
        encoder.thread_count = setup.threads;
    encoder.color_primaries = AVCOL_PRI_BT709;
    encoder.color_trc = AVCOL_TRC_BT709;
    encoder.colorspace = AVCOL_SPC_BT709;
    encoder.color_range = AVCOL_RANGE_MPEG;
    if (muxer.flags & AVFMT_GLOBALHEADER)
        encoder.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (setup.codec == MovieVideoCodec::hevc) {
        api.av_dict_set(&options, "preset", "ultrafast", 0);
        api.av_dict_set(&options, "x265-params", "log-level=error", 0);
    } else {
        api.av_dict_set(&options, "preset", "veryfast", 0);
        if (setup.h264Profile) {
            const char* profile = *setup.h264Profile == MovieH264Profile::high   ? "high"
                                  : *setup.h264Profile == MovieH264Profile::main ? "main"
                                                                                 : "baseline";
            api.av_dict_set(&options, "profile", profile, 0);
        }
        if (setup.realTime && setup.threads > 1)
            api.av_dict_set(&options, "x264-params", "sliced-threads=1", 0);
    }
    if (setup.constantRateFactor)
        api.av_dict_set(&options, "crf", QByteArray::number(*setup.constantRateFactor).constData(), 0);
}

int movieRealTimeEncoderThreads(int width, int height, int framesPerSecond, int cores)
{
    const double pixelRate = double(std::max(width, 1)) * std::max(height, 1) * std::max(framesPerSecond, 1);
    const int wanted = int(std::ceil(pixelRate / (1920.0 * 1080.0 * 30.0)));
    return std::clamp(wanted, 1, std::max(cores, 1));
}

const char* movieMuxerName(MovieContainer container)
{
    return container == MovieContainer::mpeg4 ? "mp4" : "mov";
}

const char* movieMuxerFlags(MovieContainer container)
{
    return container == MovieContainer::mpeg4 ? "+faststart+write_colr" : "+write_colr";
}

const char* movieFragmentedMuxerFlags()
{
    return "+frag_keyframe+empty_moov+delay_moov+default_base_moof+write_colr";
}
