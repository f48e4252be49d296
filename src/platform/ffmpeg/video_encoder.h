// The FFmpeg side of a video file: the muxer, one picture and one sound encoder, the colour
// conversion and the sample conversion. Two threads drive it: one converts the pictures (and
// opens the streams on the first), the other encodes pictures and sound and writes the file.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct AVStream;
struct AVFrame;
struct AVPacket;
struct SwsContext;
struct SwrContext;

// What keeps encoders from starting when the process is short of something: "no more threads
// can be started" when the given count of threads cannot start, "not enough memory left" when
// the address space cannot take what an encoder maps; null when neither.
const char* encoderShortage(unsigned threads);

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
    AVFrame* soundFrame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int scalerWidth = 0;   // the input size the scaler was made for
    int scalerHeight = 0;
    SwrContext* resampler = nullptr;
    bool headerWritten = false;
    std::vector<int16_t> pendingSamples;  // interleaved, not yet a whole sound frame
    // Frames the encoder is done with, kept for their buffers: fresh ones of a full-HD size
    // cost the kernel a page-clearing per frame.
    std::mutex spareLock;
    std::vector<AVFrame*> spareFrames;
    int64_t framesConverted = 0;  // on the converting thread
    int64_t framesWritten = 0;    // on the encoding thread, as the rest below
    int64_t samplesWritten = 0;
    double convertMs = 0.0;       // on the converting thread
    double encodeMs = 0.0;

    virtual ~VideoEncoder();

    // Makes the file; the streams wait for the first picture's size. 0, or -1 with why set.
    int create(const std::string& name, int videoKind, int framesPerSecond, int rate,
               std::string* why);
    // Converts a BGRA picture (bottom row first) into a new frame for the picture encoder, and
    // opens the streams on the first one. 0 on success, -1 with why set.
    int convertPicture(const unsigned char* bgra, int width, int height, AVFrame** converted,
                       std::string* why);
    // Encodes a frame that convertPicture made and takes it back. 0, or -1 with why set.
    int encodePicture(AVFrame** converted, std::string* why);
    int addSamples(const int16_t* samples, int frames, std::string* why);
    // Flushes both encoders and writes the trailer. 0, or -1 with why set.
    int finish(std::string* why);

private:
    int openStreams(int width, int height, std::string* why);
    int openPictureEncoder(int width, int height, std::string* why);
    int openSoundEncoder(std::string* why);
    int encodeSoundFrame(int frames, std::string* why);
    int makeScaler(int width, int height, std::string* why);
    AVFrame* takeFrame();
    // Sends frame (null to flush) and writes every packet the encoder gives back.
    int encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame, std::string* why);
    void release();
};
