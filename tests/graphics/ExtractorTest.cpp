// Wave file reader: mono and stereo files, the optional fact chunk, and files
// whose header lies about their rate or size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/Extractor.h"

namespace {

// Writes the low byte first, the little-endian order of wave header fields: 0x1234 becomes 0x34,
// 0x12. Bits above 16 are dropped.
void put16(std::vector<unsigned char>& b, unsigned v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
// Two put16 calls, low half first, so 22050 (0x5622) becomes 0x22, 0x56, 0x00, 0x00.
void put32(std::vector<unsigned char>& b, unsigned long v) {
    put16(b, v & 0xFFFF);
    put16(b, (v >> 16) & 0xFFFF);
}
void tag(std::vector<unsigned char>& b, const char* t) { b.insert(b.end(), t, t + 4); }

// Describes a wave file to build. The defaults make a valid 16-bit mono 22050 Hz PCM file, and
// each test changes fields to make headers that lie.
struct Wave {
    unsigned channels = 1;
    unsigned long rate = 22050;
    unsigned bits = 16;
    unsigned format = 1;
    unsigned formatSize = 16;
    bool fact = false;
    long declaredDataSize = -1;  // -1: the real size
    std::vector<unsigned char> samples;

    // Lays out the RIFF header, the format chunk, the optional fact chunk and the data chunk, in
    // that order. Byte rate and block align assume 2 bytes per channel whatever bits says, so
    // stereo at 22050 gives 88200 and 4.
    std::vector<unsigned char> bytes() const {
        std::vector<unsigned char> b;
        tag(b, "RIFF");
        // The RIFF size stays 0, and the loads expected to succeed show that the reader accepts
        // it.
        put32(b, 0);
        tag(b, "WAVE");
        tag(b, "fmt ");
        put32(b, formatSize);
        put16(b, format);
        put16(b, channels);
        put32(b, rate);
        put32(b, rate * channels * 2);
        put16(b, channels * 2);
        put16(b, bits);
        // Pads the format chunk to its declared size, so 18 adds two zero bytes. Sizes under 16
        // add nothing, though 16 bytes of fields are still written. Padding stops at 64, so larger
        // sizes run past the file.
        for (unsigned i = 16; i < formatSize && i < 64; i++)
            b.push_back(0);  // larger sizes lie
        if (fact) {
            tag(b, "fact");
            put32(b, 4);
            // Counts 16-bit samples, not frames: the stereo test's 8 bytes give 4.
            put32(b, (unsigned long)samples.size() / 2);
        }
        tag(b, "data");
        // A non-negative declaredDataSize is written as is, so the header can claim more bytes
        // than follow.
        put32(b, declaredDataSize >= 0 ? (unsigned long)declaredDataSize : samples.size());
        b.insert(b.end(), samples.begin(), samples.end());
        return b;
    }
};

// Each test gets its own directory from mkdtemp, and every load overwrites test.wav there.
// TearDown removes the file before the directory because rmdir only removes an empty one.
struct ExtractorTest : ::testing::Test {
    // mkdtemp replaces the XXXXXX in place, so the template must live in a writable array.
    char folder[32] = "/tmp/zorbix_wave_XXXXXX";
    std::string path;
    void SetUp() override {
        ASSERT_NE(mkdtemp(folder), nullptr);
        path = std::string(folder) + "/test.wav";
    }
    void TearDown() override {
        remove(path.c_str());
        rmdir(folder);
    }
    AudioData* load(const std::vector<unsigned char>& bytes) {
        FILE* f = fopen(path.c_str(), "wb");
        // With no bytes the file is left empty, which the truncation case at 0 relies on.
        if (!bytes.empty())
            fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
        return extractor.loadWaveFile(path.c_str());
    }
    Extractor extractor;
};

// Sample i is i * 7 - 3000, running from -3000 to 3993, all within 16 bits. The cast through
// int16_t hands put16 the two's-complement bits, so -3000 is stored as 0x48, 0xF4.
std::vector<unsigned char> rampSamples(int count) {
    std::vector<unsigned char> s;
    for (int i = 0; i < count; i++)
        put16(s, (unsigned)(int16_t)(i * 7 - 3000));
    return s;
}

}  // namespace

TEST_F(ExtractorTest, MonoFileGivesPairsOfEqualSamples) {
    Wave w;
    w.samples = rampSamples(1000);
    AudioData* data = load(w.bytes());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->frameCount, 1000);
    EXPECT_FALSE(data->stereo);
    for (int i = 0; i < 1000; i++) {
        ASSERT_EQ((*data)[i].left, i * 7 - 3000);
        ASSERT_EQ((*data)[i].right, (*data)[i].left);
    }
    // 1000 frames at 22 frames per millisecond (22050 / 1000, truncated) give 1000 / 22 = 45, not
    // 45.35.
    EXPECT_EQ(data->getLengthInMs(), 1000 / 22);
    // 1000 ms at 22050 Hz is 22050 samples, so this conversion uses the full rate, not its
    // truncated thousandth.
    EXPECT_EQ(data->msToSampleNo(1000), 22050);
}

TEST_F(ExtractorTest, StereoFileWithFactChunkAndLongFormatChunk) {
    Wave w;
    w.channels = 2;
    // Two padding bytes and a fact chunk stand between the format and data chunks, and the reader
    // has to step over them.
    w.formatSize = 18;
    w.fact = true;
    put16(w.samples, 0x8000);  // bytes 0x00, 0x80: the lowest sample
    put16(w.samples, 0x7FFF);
    put16(w.samples, 1);
    put16(w.samples, 0xFFFF);
    AudioData* data = load(w.bytes());
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->stereo);
    // sampleCount counts samples over both channels, and frameCount is half of it.
    EXPECT_EQ(data->sampleCount, 4);
    ASSERT_EQ(data->frameCount, 2);
    EXPECT_EQ((*data)[0].left, -32768);
    EXPECT_EQ((*data)[0].right, 32767);
    EXPECT_EQ((*data)[1].left, 1);
    EXPECT_EQ((*data)[1].right, -1);
}

// Every rate whose thousandth is not 0 is read, however high: only the
// length in milliseconds divides by it.
TEST_F(ExtractorTest, AnyRateTheLengthCanDivideByIsRead) {
    struct Case {
        unsigned long field;
        int rate;
        int lengthInMs;  // of 1000 frames
        long samplesIn2000Ms;
    };
    // The field is read as a signed 32-bit rate, and the length is 1000 frames divided by the
    // truncated thousandth. 48000000 gives 1000 / 48000 = 0. 0x80000000 becomes -2147483648, and
    // 1000 / -2147483 = 0. 0xFFFFFC18 becomes -1000, and 1000 / -1 = -1000. Samples in 2000 ms are
    // twice the full rate, which outgrows 32 bits at the top.
    const Case cases[] = {{1000, 1000, 1000, 2000},
                          {1000001, 1000001, 1, 2000002},
                          {48000000, 48000000, 0, 96000000},
                          {0x7FFFFFFF, 2147483647, 0, 4294967294L},
                          {0x80000000, -2147483647 - 1, 0, -4294967296L},
                          {0xFFFFFC18, -1000, -1000, -2000}};
    for (const Case& c : cases) {
        Wave w;
        w.rate = c.field;
        w.samples = rampSamples(1000);
        AudioData* data = load(w.bytes());
        ASSERT_NE(data, nullptr) << c.field;
        EXPECT_EQ(data->sampleRate, c.rate);
        EXPECT_EQ(data->frameCount, 1000);
        EXPECT_EQ(data->getLengthInMs(), c.lengthInMs) << c.field;
        EXPECT_EQ(data->msToSampleNo(2000), c.samplesIn2000Ms) << c.field;
    }
}

TEST_F(ExtractorTest, RejectsFilesItCannotReadSafely) {
    struct Case {
        const char* what;
        Wave wave;
    };
    Wave base;
    // 100 samples make 200 data bytes behind a 44-byte header.
    base.samples = rampSamples(100);
    std::vector<Case> cases;
    auto with = [&](const char* what, auto change) {
        Wave w = base;
        change(w);
        cases.push_back({what, w});
    };
    with("rate below 1000 (length would divide by zero)", [](Wave& w) { w.rate = 999; });
    with("rate 0", [](Wave& w) { w.rate = 0; });
    with("rate -1 (above 2^31 the field is negative)", [](Wave& w) { w.rate = 0xFFFFFFFF; });
    // -999 / 1000 truncates to 0 just as 999 does.
    with("rate -999", [](Wave& w) { w.rate = 0xFFFFFC19; });
    with("data size beyond the file", [](Wave& w) { w.declaredDataSize = 0x7FFFFFF0; });
    with("data size one past the file", [](Wave& w) { w.declaredDataSize = 201; });
    with("8-bit samples", [](Wave& w) { w.bits = 8; });
    with("compressed format", [](Wave& w) { w.format = 3; });
    with("three channels", [](Wave& w) { w.channels = 3; });
    with("format chunk shorter than 16", [](Wave& w) { w.formatSize = 12; });
    // Padding stops at 64, so most of this declared chunk lies beyond the file's end.
    with("format chunk past the end", [](Wave& w) { w.formatSize = 100000; });
    for (const Case& c : cases)
        EXPECT_EQ(load(c.wave.bytes()), nullptr) << c.what;

    std::vector<unsigned char> good = base.bytes();
    EXPECT_NE(load(good), nullptr);
    // 10 cuts the RIFF header and 35 the last format field. 40 leaves the data tag without its
    // size, 44 keeps the whole header but no samples, and 100 stops partway through the samples.
    for (size_t cut : {0, 10, 35, 40, 44, 100}) {
        std::vector<unsigned char> truncated(good.begin(), good.begin() + cut);
        EXPECT_EQ(load(truncated), nullptr) << "cut at " << cut;
    }
    std::vector<unsigned char> notWave = good;
    // Byte 8 is the first letter of the WAVE form type.
    notWave[8] = 'X';
    EXPECT_EQ(load(notWave), nullptr);
    EXPECT_EQ(extractor.loadWaveFile("/nonexistent/sound.wav"), nullptr);
    // Even after the good file loaded above, the failed loads that followed leave audioData null.
    EXPECT_EQ(extractor.audioData, nullptr);
}

// The write end is closed before reading, so the pipe reports end of file once its 10000 bytes are
// read. Those bytes fit a Linux pipe's default buffer, so the write returns without a reader.
TEST(ExtractorRead, ReadBytesStopsAtTheEndOfTheFile) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::vector<unsigned char> payload(10000, 0x5A);
    ASSERT_EQ(write(fds[1], payload.data(), payload.size()), (ssize_t)payload.size());
    close(fds[1]);
    std::vector<unsigned char> buffer(10001);
    EXPECT_TRUE(Extractor::readBytes(fds[0], buffer.data(), 0));
    EXPECT_TRUE(Extractor::readBytes(fds[0], buffer.data(), 9000));
    EXPECT_EQ(buffer[8999], 0x5A);
    // Only 1000 bytes remain, so asking for 1001 fails. The buffer has room for 10001, so the
    // failure comes from end of file alone.
    EXPECT_FALSE(Extractor::readBytes(fds[0], buffer.data(), 1001));
    close(fds[0]);
}
