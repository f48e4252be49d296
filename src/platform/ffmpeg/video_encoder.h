// The FFmpeg side of a video file: the muxer, one picture and one sound encoder, the colour
// conversion and the sample conversion. Single-threaded: the video's worker thread drives it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct AVStream;
struct AVFrame;
struct AVPacket;
struct SwsContext;
struct SwrContext;

class VideoEncoder {
public:
    std::string fileName;
    int kind = -1;
    int fps = 0;
    int audioRate = 0;
    AVFormatContext* format = nullptr;
    AVCodecContext* picture = nullptr;
    AVCodecContext* sound = nullptr;
    AVStream* pictureStream = nullptr;
    AVStream* soundStream = nullptr;
    AVFrame* pictureFrame = nullptr;
    AVFrame* soundFrame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int scalerWidth = 0;   // the input size the scaler was made for
    int scalerHeight = 0;
    SwrContext* resampler = nullptr;
    bool headerWritten = false;
    std::vector<int16_t> pendingSamples;  // interleaved, not yet a whole sound frame
    int64_t framesWritten = 0;
    int64_t samplesWritten = 0;
    double convertMs = 0.0;
    double encodeMs = 0.0;

    virtual ~VideoEncoder();

    // Makes the file; the streams wait for the first picture's size. 0, or -1 with why set.
    int create(const std::string& name, int videoKind, int framesPerSecond, int rate,
               std::string* why);
    // 0 on success, -1 with why set.
    int addPicture(const unsigned char* bgra, int width, int height, std::string* why);
    int addSamples(const int16_t* samples, int frames, std::string* why);
    // Flushes both encoders and writes the trailer. 0, or -1 with why set.
    int finish(std::string* why);

private:
    int openStreams(int width, int height, std::string* why);
    int openPictureEncoder(int width, int height, std::string* why);
    int openSoundEncoder(std::string* why);
    int encodeSoundFrame(int frames, std::string* why);
    // Sends frame (null to flush) and writes every packet the encoder gives back.
    int encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame, std::string* why);
    void release();
};
