// FFmpeg: the muxer, the picture and sound encoders and their conversions, driven by the video
// module's two threads (video_encoder.h).
//   DEPENDENCIES: libavformat, libavcodec, libavutil, libswscale, libswresample; libx264.
//   LIMITATIONS: 16-bit stereo sound only; pictures of another size than the first are scaled.
#include "platform/ffmpeg/video_encoder.h"

#include <chrono>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/ffmpeg/yuv420.h"
#include "platform/posix/address_space.h"
#include "platform/posix/thread_room.h"
#include "platform/threads.h"
#include "platform/video.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string errorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Returns -1 in every case, so a caller can report and leave in one statement. Code 0 means that
// there is no FFmpeg error text to add.
int fail(std::string* why, const std::string& what, int code = 0) {
    *why = code != 0 ? what + ": " + errorText(code) : what;
    return -1;
}

bool isMp4(int kind) { return kind == PLATFORM_VIDEO_MP4; }

// The colour conversion's own threads: a full-HD frame takes one core about 6 ms, four about 2.
int conversionThreads() {
    unsigned cores = platformWorkerThreads();
    return cores >= 8 ? 4 : cores >= 4 ? 2 : 1;
}

// An encoder's start-up maps its buffers and its threads' stacks: x264's at full HD take tens of
// megabytes.
const std::size_t encoderAddressSpace = 64 * 1024 * 1024;

}  // namespace

const char* encoderShortage(unsigned threads) {
    if (threadRoom(threads) < threads) return "no more threads can be started";
    if (!addressSpaceLeft(encoderAddressSpace)) return "not enough memory left";
    return nullptr;
}

namespace {

// FFmpeg's libraries and x264 say only that a start failed: the shortage that made it fail, if
// there is one, is named in place of their code.
int failNamingShortage(std::string* why, const std::string& what, unsigned threads, int code = 0) {
    const char* shortage = encoderShortage(threads);
    return shortage ? fail(why, what + ": " + shortage) : fail(why, what, code);
}

}  // namespace

VideoEncoder::~VideoEncoder() { release(); }

// After a failure, what was already allocated stays in the members until release.
int VideoEncoder::create(const std::string& name, int videoKind, int framesPerSecond, int rate,
                         std::string* why) {
    fileName = name;
    kind = videoKind;
    fps = framesPerSecond;
    audioRate = rate;
    const char* container = isMp4(kind) ? "mp4" : "matroska";
    int result = avformat_alloc_output_context2(&format, nullptr, container, fileName.c_str());
    if (result < 0 || !format) return fail(why, "no muxer", result);
    // Nothing that changes from run to run goes into the file.
    format->flags |= AVFMT_FLAG_BITEXACT;
    // Looked up before the file is opened, so a missing encoder does not create or truncate a
    // file.
    if (isMp4(kind) ? !avcodec_find_encoder_by_name("libx264")
                    : !avcodec_find_encoder(AV_CODEC_ID_FFV1)) {
        return fail(why, "this FFmpeg has no encoder for the pictures");
    }
    result = avio_open(&format->pb, fileName.c_str(), AVIO_FLAG_WRITE);
    if (result < 0) return fail(why, "cannot be created", result);
    packet = av_packet_alloc();
    return packet ? 0 : fail(why, "out of memory");
}

int VideoEncoder::openPictureEncoder(int width, int height, std::string* why) {
    const AVCodec* codec = isMp4(kind) ? avcodec_find_encoder_by_name("libx264")
                                       : avcodec_find_encoder(AV_CODEC_ID_FFV1);
    picture = avcodec_alloc_context3(codec);
    if (!picture) return fail(why, "out of memory");
    picture->width = width;
    picture->height = height;
    picture->time_base = AVRational{1, fps};
    picture->framerate = AVRational{fps, 1};
    // x264 on four threads keeps up with the drawing at full HD and leaves it more of the
    // machine than on one a core (measured: the capture runs about a tenth faster); a fixed
    // count also makes the file the same on every machine. FFV1 takes as many as there are.
    picture->thread_count = isMp4(kind) ? 4 : 0;
    if (isMp4(kind)) {
        picture->pix_fmt = AV_PIX_FMT_YUV420P;
        picture->color_range = AVCOL_RANGE_MPEG;
        picture->colorspace = AVCOL_SPC_BT709;
        picture->color_primaries = AVCOL_PRI_BT709;
        picture->color_trc = AVCOL_TRC_BT709;
        picture->profile = FF_PROFILE_H264_HIGH;
        // Measured on four 8 s stretches at full HD against their lossless captures: ultrafast
        // with CABAC and 8x8 transforms (so still High profile) at CRF 14 takes a third less
        // processor time than superfast at CRF 17 and loses less in every stretch (luma PSNR
        // 46 to 63 dB against 46 to 58), at about twice the bitrate.
        av_opt_set(picture->priv_data, "preset", "ultrafast", 0);
        av_opt_set(picture->priv_data, "x264-params", "cabac=1:8x8dct=1", 0);
        av_opt_set(picture->priv_data, "crf", "14", 0);
    } else {
        picture->pix_fmt = AV_PIX_FMT_BGR0;
        picture->gop_size = 1;
        av_opt_set_int(picture->priv_data, "slices", 16, 0);
        av_opt_set_int(picture->priv_data, "slicecrc", 1, 0);
        picture->level = 3;
    }
    if (format->oformat->flags & AVFMT_GLOBALHEADER) picture->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int result = avcodec_open2(picture, codec, nullptr);
    if (result < 0) {
        return failNamingShortage(why, "the picture encoder cannot start",
                                  static_cast<unsigned>(picture->thread_count) + 1, result);
    }
    pictureStream = avformat_new_stream(format, nullptr);
    if (!pictureStream) return fail(why, "out of memory");
    pictureStream->time_base = picture->time_base;
    pictureStream->avg_frame_rate = picture->framerate;
    avcodec_parameters_from_context(pictureStream->codecpar, picture);

    return 0;
}

int VideoEncoder::openSoundEncoder(std::string* why) {
    const AVCodec* codec = avcodec_find_encoder(isMp4(kind) ? AV_CODEC_ID_AAC : AV_CODEC_ID_FLAC);
    if (!codec) return fail(why, "this FFmpeg has no encoder for the sound");
    sound = avcodec_alloc_context3(codec);
    if (!sound) return fail(why, "out of memory");
    sound->sample_rate = audioRate;
    sound->time_base = AVRational{1, audioRate};
    av_channel_layout_default(&sound->ch_layout, 2);
    sound->sample_fmt = isMp4(kind) ? AV_SAMPLE_FMT_FLTP : AV_SAMPLE_FMT_S16;
    if (isMp4(kind)) sound->bit_rate = 256000;
    if (format->oformat->flags & AVFMT_GLOBALHEADER) sound->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int result = avcodec_open2(sound, codec, nullptr);
    if (result < 0) return failNamingShortage(why, "the sound encoder cannot start", 1, result);
    soundStream = avformat_new_stream(format, nullptr);
    if (!soundStream) return fail(why, "out of memory");
    soundStream->time_base = sound->time_base;
    avcodec_parameters_from_context(soundStream->codecpar, sound);

    AVChannelLayout stereo;
    av_channel_layout_default(&stereo, 2);
    result = swr_alloc_set_opts2(&resampler, &sound->ch_layout, sound->sample_fmt, audioRate,
                                 &stereo, AV_SAMPLE_FMT_S16, audioRate, 0, nullptr);
    if (result < 0 || (result = swr_init(resampler)) < 0) {
        return fail(why, "the sample conversion cannot start", result);
    }
    soundFrame = av_frame_alloc();
    if (!soundFrame) return fail(why, "out of memory");
    return 0;
}

int VideoEncoder::openStreams(int width, int height, std::string* why) {
    // yuv420p halves both sizes for colour: an odd size loses its last column or row.
    if (isMp4(kind)) {
        // 1919 becomes 1918, and a size of 1 becomes 2, since cutting it would leave 0. Such a
        // picture no longer matches the encoder's size in convertPicture and goes through the
        // scaler.
        width = width > 1 ? width & ~1 : 2;
        height = height > 1 ? height & ~1 : 2;
    }
    // Both streams must exist before the header is written, because it describes them.
    if (openPictureEncoder(width, height, why) != 0 || openSoundEncoder(why) != 0) return -1;
    AVDictionary* options = nullptr;
    // Has the muxer move its index to the front when the trailer is written, so playback can begin
    // before the whole file is there.
    if (isMp4(kind)) av_dict_set(&options, "movflags", "+faststart", 0);
    int result = avformat_write_header(format, &options);
    // The muxer leaves the options it did not use in the dictionary, so it is freed on success and
    // failure alike.
    av_dict_free(&options);
    if (result < 0) return fail(why, "cannot be written", result);
    headerWritten = true;
    return 0;
}

// Sends one frame and writes every packet the encoder has ready, which may be none or several. A
// null frame tells the encoder that no more will come, so it gives up all it still holds.
int VideoEncoder::encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame,
                         std::string* why) {
    int result = avcodec_send_frame(codec, frame);
    if (result < 0) return fail(why, "the encoder refused a frame", result);
    for (;;) {
        result = avcodec_receive_packet(codec, packet);
        // Neither is a failure: the encoder wants another frame first, or has been drained to its
        // end.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return 0;
        if (result < 0) return fail(why, "the encoder failed", result);
        // From the encoder's ticks to the stream's: at 50 fps and a stream in milliseconds, pts 3
        // becomes 60.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // Orders the packets of both streams by time, and takes over the packet's data, leaving
        // packet blank for the next round.
        result = av_interleaved_write_frame(format, packet);
        if (result < 0) return fail(why, "cannot be written", result);
    }
}

// On success the caller owns *converted and passes it to encodePicture; on failure *converted is
// left as it was.
int VideoEncoder::convertPicture(const unsigned char* bgra, int width, int height,
                                 AVFrame** converted, std::string* why) {
    if (!headerWritten && openStreams(width, height, why) != 0) return -1;
    // Taken after the streams are opened, so that the one-time set-up does not count as conversion
    // time.
    Clock::time_point start = Clock::now();
    // The size the encoder opened with, an odd one cut to even: the picture's last column or row
    // is left out. A window resized since is scaled by FFmpeg's converter.
    if (isMp4(kind) && (width & ~1) == picture->width && (height & ~1) == picture->height) {
        AVFrame* frame = takeFrame();
        if (!frame) return fail(why, "out of memory");
        const Yuv420Planes planes = {frame->data[0], frame->linesize[0], frame->data[1],
                                     frame->linesize[1], frame->data[2], frame->linesize[2]};
        convertBgraToYuv420(bgra, width, height, planes, picture->width, picture->height);
        frame->pts = framesConverted++;
        *converted = frame;
        convertMs += millisecondsSince(start);
        return 0;
    }
    // The scaler is kept from picture to picture and made anew only when the incoming size
    // changes. FFV1 pictures take this path even at the encoder's own size.
    if ((!scaler || scalerWidth != width || scalerHeight != height) &&
        makeScaler(width, height, why) != 0) {
        return -1;
    }
    AVFrame* frame = takeFrame();
    if (!frame) return fail(why, "out of memory");
    // GL's rows run bottom up: start at the last row and step backwards.
    AVFrame* source = av_frame_alloc();
    if (!source) {
        av_frame_free(&frame);
        return fail(why, "out of memory");
    }
    source->format = AV_PIX_FMT_BGRA;
    source->width = width;
    source->height = height;
    int stride = width * 4;
    // For a picture 4 wide and 3 high the stride is 16: reading starts at byte 32, then goes to 16
    // and 0.
    source->data[0] = const_cast<uint8_t*>(bgra) + static_cast<size_t>(height - 1) * stride;
    source->linesize[0] = -stride;
    int result = sws_scale_frame(scaler, frame, source);
    // Frees only the frame's description; the pixels belong to the caller.
    av_frame_free(&source);
    if (result < 0) {
        av_frame_free(&frame);
        return fail(why, "the colour conversion failed", result);
    }
    // Counted only once the conversion has worked, so a failed picture leaves no gap in the
    // numbering.
    frame->pts = framesConverted++;
    *converted = frame;
    convertMs += millisecondsSince(start);
    return 0;
}

int VideoEncoder::makeScaler(int width, int height, std::string* why) {
    sws_freeContext(scaler);
    scaler = sws_alloc_context();
    if (!scaler) return fail(why, "the colour conversion cannot start");
    av_opt_set_int(scaler, "srcw", width, 0);
    av_opt_set_int(scaler, "srch", height, 0);
    av_opt_set_int(scaler, "src_format", AV_PIX_FMT_BGRA, 0);
    av_opt_set_int(scaler, "dstw", picture->width, 0);
    av_opt_set_int(scaler, "dsth", picture->height, 0);
    av_opt_set_int(scaler, "dst_format", picture->pix_fmt, 0);
    av_opt_set_int(scaler, "sws_flags", SWS_BILINEAR, 0);
    av_opt_set_int(scaler, "threads", conversionThreads(), 0);
    if (sws_init_context(scaler, nullptr, nullptr) < 0) {
        sws_freeContext(scaler);
        scaler = nullptr;
        return failNamingShortage(why, "the colour conversion cannot start",
                                  static_cast<unsigned>(conversionThreads()));
    }
    if (isMp4(kind)) {
        sws_setColorspaceDetails(scaler, sws_getCoefficients(SWS_CS_DEFAULT), 1,
                                 sws_getCoefficients(SWS_CS_ITU709), 0, 0, 1 << 16, 1 << 16);
    }
    scalerWidth = width;
    scalerHeight = height;
    return 0;
}

// Gives a frame of the encoder's format and size whose pixels may be overwritten, reusing a spare
// when there is one. Null means out of memory.
AVFrame* VideoEncoder::takeFrame() {
    AVFrame* frame = nullptr;
    {
        // The lock covers only the list, not the copying or allocating below, so encodePicture is
        // not kept waiting for those.
        std::lock_guard<std::mutex> held(spareLock);
        if (!spareFrames.empty()) {
            frame = spareFrames.back();
            spareFrames.pop_back();
        }
    }
    // The encoder may still hold a reference: then the frame gets buffers of its own.
    if (frame && av_frame_make_writable(frame) >= 0) return frame;
    // Reached with no spare, or with one that could not be made writable; freeing null does
    // nothing.
    av_frame_free(&frame);
    frame = av_frame_alloc();
    if (!frame) return nullptr;
    frame->format = picture->pix_fmt;
    frame->width = picture->width;
    frame->height = picture->height;
    // av_frame_free also sets frame to null, so the failure reaches the caller as a null return.
    if (av_frame_get_buffer(frame, 0) < 0) av_frame_free(&frame);
    return frame;
}

// Takes the frame over whether or not encoding works: it goes to the spares and *converted becomes
// null, so the caller must not free or reuse it.
int VideoEncoder::encodePicture(AVFrame** converted, std::string* why) {
    Clock::time_point start = Clock::now();
    int result = encode(picture, pictureStream, *converted, why);
    {
        std::lock_guard<std::mutex> held(spareLock);
        spareFrames.push_back(*converted);
        *converted = nullptr;
    }
    encodeMs += millisecondsSince(start);
    if (result != 0) return -1;
    framesWritten++;
    return 0;
}

// Encodes the oldest frames of pendingSamples, which must hold at least that many.
int VideoEncoder::encodeSoundFrame(int frames, std::string* why) {
    // The encoder may still refer to the last buffers, so this only drops our reference and new
    // ones are allocated below.
    av_frame_unref(soundFrame);
    soundFrame->format = sound->sample_fmt;
    soundFrame->nb_samples = frames;
    soundFrame->sample_rate = audioRate;
    av_channel_layout_copy(&soundFrame->ch_layout, &sound->ch_layout);
    int result = av_frame_get_buffer(soundFrame, 0);
    if (result < 0) return fail(why, "out of memory", result);
    const uint8_t* in[1] = {reinterpret_cast<const uint8_t*>(pendingSamples.data())};
    result = swr_convert(resampler, soundFrame->data, frames, in, frames);
    if (result != frames) return fail(why, "the sample conversion failed", result < 0 ? result : 0);
    soundFrame->pts = samplesWritten;
    // Two samples make one stereo frame, so 1024 frames take 2048 values off the front.
    pendingSamples.erase(pendingSamples.begin(), pendingSamples.begin() + 2 * frames);
    if (encode(sound, soundStream, soundFrame, why) != 0) return -1;
    samplesWritten += frames;
    return 0;
}

// What does not fill an encoder frame waits for the next call. With a frame size of 1024 and 800
// frames a call, the first call encodes nothing and the second encodes one frame and keeps 576.
int VideoEncoder::addSamples(const int16_t* samples, int frames, std::string* why) {
    if (!headerWritten) return fail(why, "sound before the first picture");
    Clock::time_point start = Clock::now();
    pendingSamples.insert(pendingSamples.end(), samples, samples + 2 * frames);
    // A frame size of 0 means that the encoder takes any length.
    int frameSize = sound->frame_size > 0 ? sound->frame_size : 1024;
    int result = 0;
    while (result == 0 && pendingSamples.size() >= static_cast<size_t>(2 * frameSize)) {
        result = encodeSoundFrame(frameSize, why);
    }
    encodeMs += millisecondsSince(start);
    return result;
}

int VideoEncoder::finish(std::string* why) {
    if (!headerWritten) return fail(why, "was not made: the demo stopped before its first frame");
    Clock::time_point start = Clock::now();
    int left = static_cast<int>(pendingSamples.size() / 2);
    // The last sound frame may be shorter than the encoder's frame size, which FFmpeg allows only
    // at the end, so addSamples must not be called after this.
    if (left > 0 && encodeSoundFrame(left, why) != 0) return -1;
    // Both encoders are drained before the trailer, since no packet can be written after it.
    if (encode(picture, pictureStream, nullptr, why) != 0) return -1;
    if (encode(sound, soundStream, nullptr, why) != 0) return -1;
    int result = av_write_trailer(format);
    if (result < 0) return fail(why, "cannot be finished", result);
    // Closing flushes the last buffered bytes, so a full disk may show only here. It also sets pb
    // to null, which keeps release from closing it again.
    result = avio_closep(&format->pb);
    encodeMs += millisecondsSince(start);
    if (result < 0) return fail(why, "cannot be finished", result);
    return 0;
}

// Works after a failure at any step and when called twice, as these calls accept null and every
// pointer ends up null. The file is closed first because freeing format does not close it; the
// streams go with format.
void VideoEncoder::release() {
    if (format && format->pb) avio_closep(&format->pb);
    avformat_free_context(format);
    format = nullptr;
    avcodec_free_context(&picture);
    avcodec_free_context(&sound);
    av_frame_free(&soundFrame);
    av_packet_free(&packet);
    sws_freeContext(scaler);
    // sws_freeContext gets the pointer by value and cannot clear it, unlike the calls that take an
    // address.
    scaler = nullptr;
    swr_free(&resampler);
    for (AVFrame*& frame : spareFrames) av_frame_free(&frame);
    spareFrames.clear();
}
