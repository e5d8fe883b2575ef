#pragma once

// FFmpeg's headers only: the libraries are opened with dlopen when first needed, so the program
// does not map FFmpeg and its codec libraries at start. Include from Platform sources only.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/version.h>
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavfilter/version.h>
#include <libavformat/avformat.h>
#include <libavformat/version.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/hwcontext.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libavutil/version.h>
#include <libswresample/swresample.h>
#include <libswresample/version.h>
#include <libswscale/swscale.h>
#include <libswscale/version.h>
}

#include "Platform/Media/FFmpegLibraryNames.h"

#include <QString>

#include <cstdint>
#include <expected>
#include <span>
#include <utility>

// Every FFmpeg function the program calls, with the library (a member of FFmpegLibraryNames) it
// comes from. Inline helpers of the headers (av_q2d, AVERROR) need no entry.
#if LIBAVCODEC_VERSION_INT >= AV_VERSION_INT(60, 29, 100)
#define DZ_FFMPEG_SIDE_DATA_FUNCTION(X) X(avcodec, av_packet_side_data_get)
#else
#define DZ_FFMPEG_SIDE_DATA_FUNCTION(X) X(avformat, av_stream_get_side_data) X(avformat, av_stream_new_side_data)
#endif
#define DZ_FFMPEG_FUNCTIONS(X)                                                                                         \
    X(avutil, av_audio_fifo_alloc)                                                                                     \
    X(avutil, av_audio_fifo_drain)                                                                                     \
    X(avutil, av_audio_fifo_free)                                                                                      \
    X(avutil, av_audio_fifo_read)                                                                                      \
    X(avutil, av_audio_fifo_size)                                                                                      \
    X(avutil, av_audio_fifo_write)                                                                                     \
    X(avutil, av_buffer_create)                                                                                        \
    X(avutil, av_buffer_ref)                                                                                           \
    X(avutil, av_buffer_unref)                                                                                         \
    X(avutil, av_channel_layout_copy)                                                                                  \
    X(avutil, av_channel_layout_default)                                                                               \
    X(avutil, av_channel_layout_describe)                                                                              \
    X(avutil, av_channel_layout_uninit)                                                                                \
    X(avutil, av_dict_free)                                                                                            \
    X(avutil, av_dict_set)                                                                                             \
    X(avutil, av_frame_alloc)                                                                                          \
    X(avutil, av_frame_clone)                                                                                          \
    X(avutil, av_frame_free)                                                                                           \
    X(avutil, av_frame_get_buffer)                                                                                     \
    X(avutil, av_frame_make_writable)                                                                                  \
    X(avutil, av_frame_unref)                                                                                          \
    X(avutil, av_free)                                                                                                 \
    X(avutil, av_get_sample_fmt_name)                                                                                  \
    X(avutil, av_hwdevice_ctx_create)                                                                                  \
    X(avutil, av_hwframe_ctx_alloc)                                                                                    \
    X(avutil, av_hwframe_ctx_init)                                                                                     \
    X(avutil, av_hwframe_get_buffer)                                                                                   \
    X(avutil, av_hwframe_transfer_data)                                                                                \
    X(avutil, av_log_set_level)                                                                                        \
    X(avutil, av_malloc)                                                                                               \
    X(avutil, av_opt_set)                                                                                              \
    X(avutil, av_opt_set_int)                                                                                          \
    X(avutil, av_rescale_q)                                                                                            \
    X(avutil, av_rescale_q_rnd)                                                                                        \
    X(avutil, av_strerror)                                                                                             \
    X(swscale, sws_alloc_context)                                                                                      \
    X(swscale, sws_freeContext)                                                                                        \
    X(swscale, sws_getCachedContext)                                                                                   \
    X(swscale, sws_getContext)                                                                                         \
    X(swscale, sws_init_context)                                                                                       \
    X(swscale, sws_scale)                                                                                              \
    X(swscale, sws_scale_frame)                                                                                        \
    X(swscale, sws_setColorspaceDetails)                                                                               \
    X(swscale, sws_getCoefficients)                                                                                    \
    X(swresample, swr_alloc_set_opts2)                                                                                 \
    X(swresample, swr_convert)                                                                                         \
    X(swresample, swr_free)                                                                                            \
    X(swresample, swr_get_delay)                                                                                       \
    X(swresample, swr_init)                                                                                            \
    X(swresample, swr_set_matrix)                                                                                      \
    X(avcodec, av_packet_alloc)                                                                                        \
    X(avcodec, av_packet_free)                                                                                         \
    X(avcodec, av_packet_move_ref)                                                                                     \
    X(avcodec, av_packet_rescale_ts)                                                                                   \
    X(avcodec, av_packet_unref)                                                                                        \
    X(avcodec, avcodec_alloc_context3)                                                                                 \
    X(avcodec, avcodec_find_decoder)                                                                                   \
    X(avcodec, avcodec_find_encoder)                                                                                   \
    X(avcodec, avcodec_find_encoder_by_name)                                                                           \
    X(avcodec, avcodec_flush_buffers)                                                                                  \
    X(avcodec, avcodec_free_context)                                                                                   \
    X(avcodec, avcodec_open2)                                                                                          \
    X(avcodec, avcodec_parameters_copy)                                                                                \
    X(avcodec, avcodec_parameters_from_context)                                                                        \
    X(avcodec, avcodec_parameters_to_context)                                                                          \
    X(avcodec, avcodec_receive_frame)                                                                                  \
    X(avcodec, avcodec_receive_packet)                                                                                 \
    X(avcodec, avcodec_send_frame)                                                                                     \
    X(avcodec, avcodec_send_packet)                                                                                    \
    X(avformat, av_find_best_stream)                                                                                   \
    X(avformat, av_find_input_format)                                                                                  \
    X(avformat, av_index_search_timestamp)                                                                             \
    X(avformat, av_interleaved_write_frame)                                                                            \
    X(avformat, av_read_frame)                                                                                         \
    X(avformat, av_seek_frame)                                                                                         \
    X(avformat, av_write_trailer)                                                                                      \
    X(avformat, avformat_alloc_output_context2)                                                                        \
    X(avformat, avformat_close_input)                                                                                  \
    X(avformat, avformat_find_stream_info)                                                                             \
    X(avformat, avformat_free_context)                                                                                 \
    X(avformat, avformat_index_get_entries_count)                                                                      \
    X(avformat, avformat_index_get_entry)                                                                              \
    X(avformat, avformat_new_stream)                                                                                   \
    X(avformat, avformat_open_input)                                                                                   \
    X(avformat, avformat_write_header)                                                                                 \
    X(avformat, avio_alloc_context)                                                                                    \
    X(avformat, avio_closep)                                                                                           \
    X(avformat, avio_context_free)                                                                                     \
    X(avformat, avio_flush)                                                                                            \
    X(avformat, avio_open2)                                                                                            \
    X(avfilter, avfilter_get_by_name)                                                                              \
    X(avfilter, avfilter_graph_alloc)                                                                              \
    X(avfilter, avfilter_graph_config)                                                                             \
    X(avfilter, avfilter_graph_create_filter)                                                                      \
    X(avfilter, avfilter_graph_free)                                                                               \
    X(avfilter, avfilter_link)                                                                                     \
    X(avfilter, av_buffersink_get_frame)                                                                           \
    X(avfilter, av_buffersink_set_frame_size)                                                                      \
    X(avfilter, av_buffersrc_add_frame_flags)                                                                      \
    DZ_FFMPEG_SIDE_DATA_FUNCTION(X)

// The functions resolved from the loaded libraries, one member each by the function's own name.
struct FFmpegApi {
#define DZ_FFMPEG_MEMBER(library, function) decltype(&::function) function = nullptr;
    DZ_FFMPEG_FUNCTIONS(DZ_FFMPEG_MEMBER)
#undef DZ_FFMPEG_MEMBER
};

namespace FFmpegLibrary {
// Opens the libraries (RTLD_LOCAL: nothing else in the process sees their symbols) and resolves
// every function; the error names the missing library, and the function when one is missing
// ("libavcodec.so.59 (avcodec_open2)"). Without `filters` libavfilter (and the many libraries
// its filters link) is not opened and its functions stay null. What was opened is never closed,
// not even after a failure: the libraries keep process-wide allocations that unloading would orphan.
std::expected<FFmpegApi, QString> load(const FFmpegLibraryNames& names, bool filters = true);
// The libraries of FFmpegLibraryNames::builtAgainst() but libavfilter, loaded on the first call,
// any thread: decoding, encoding, scaling, resampling and muxing (a recording needs no more).
const std::expected<FFmpegApi, QString>& process();
// As process(), with libavfilter's functions as well.
const std::expected<FFmpegApi, QString>& processWithFilters();
// FFmpeg's text for an AVERROR code.
QString errorText(const FFmpegApi& api, int code);
// A scaler with these options set (`srcw`, `dst_format`, `sws_flags`, `threads` …) and
// initialised; null when one is refused. Freed with sws_freeContext.
SwsContext* scaler(const FFmpegApi& api, std::span<const std::pair<const char*, int64_t>> options);
// A resampler from `in` to `out` in `*resampler`, initialised; 0 or the AVERROR code that refused
// it. Mono into stereo is copied to both channels at full level (libswresample's own matrix lowers
// it by 3 dB). Freed with swr_free, also after a failure.
int resampler(const FFmpegApi& api, SwrContext** resampler, const AVChannelLayout& out, AVSampleFormat outFormat, int outRate,
              const AVChannelLayout& in, AVSampleFormat inFormat, int inRate);
}  // namespace FFmpegLibrary
