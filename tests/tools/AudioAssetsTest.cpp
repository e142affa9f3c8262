// Generated audio: every sound effect the game names, the soundtrack, and the
// same bytes on every run of the generator.
#include <gtest/gtest.h>
#include <mpg123.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"

namespace {

// The resources the game ships, under the game folder the build names; each test here reads its
// sounds and soundtrack from below it.
const std::string kResources = ZORBIX_GAME_DIR "/app/native";

// Every name must have a data/sounds/<name>.wav under kResources, and the generator test expects
// it to write a file of the same name with the same bytes.
const char* const kSoundNames[] = {"anathema_1",
                                   "anathema_2",
                                   "assault",
                                   "blip1",
                                   "blip2",
                                   "cling",
                                   "cling_long",
                                   "fan",
                                   "fire_qm",
                                   "fire_qm2",
                                   "hell1",
                                   "hell2",
                                   "hit",
                                   "krypto",
                                   "mothership0",
                                   "mothership1",
                                   "mothership2",
                                   "orbit1",
                                   "orbit2",
                                   "planners",
                                   "player_hit",
                                   "pop",
                                   "rolling_cube",
                                   "shots_tele_a",
                                   "shots_tele_b",
                                   "snake",
                                   "sucider_hit",
                                   "sucider_hit_light",
                                   "sucider_short",
                                   "sucider_short_light",
                                   "teleporter_small",
                                   "tik2",
                                   "tik3",
                                   "bonus",
                                   "copter",
                                   "danger",
                                   "death",
                                   "gong",
                                   "gong_final",
                                   "powerup_appeared",
                                   "roulement_tambour",
                                   "spawn"};

// A file that cannot be opened gives an empty vector, so the size checks in the tests fail rather
// than the read.
std::vector<unsigned char> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Reads an unsigned little-endian value of the given byte count at the given offset, starting from
// the highest byte: bytes 0x44 0xAC at offset 24 give 0xAC44, that is 44100.
unsigned little(const std::vector<unsigned char>& b, size_t at, int bytes) {
    unsigned v = 0;
    for (int i = bytes - 1; i >= 0; i--)
        v = v << 8 | b[at + i];
    return v;
}

// The whole soundtrack as interleaved 16-bit samples.
std::vector<short> decodeTrack(long& rate, int& channels) {
    std::vector<short> pcm;
#if MPG123_API_VERSION < 46
    // Older mpg123 APIs need the library set up explicitly before a handle is made.
    mpg123_init();
#endif
    mpg123_handle* h = mpg123_new(nullptr, nullptr);
    int encoding = 0;
    // When the file cannot be opened or its format read, pcm stays empty and rate and channels
    // keep the caller's values, so the test's rate and channel checks fail.
    if (mpg123_open(h, (kResources + "/zorbix2ost.mp3").c_str()) == MPG123_OK &&
        mpg123_getformat(h, &rate, &channels, &encoding) == MPG123_OK) {
        // Clears every accepted output format and then allows only signed 16-bit at the file's own
        // rate and channels, so each chunk can be reinterpreted as shorts.
        mpg123_format_none(h);
        mpg123_format(h, rate, channels, MPG123_ENC_SIGNED_16);
        std::vector<unsigned char> chunk(65536);
        size_t done = 0;
        int status;
        do {
            // done counts bytes, so done / 2 is the number of 16-bit samples appended; the loop
            // goes on through a format change and stops at the end of the stream or on an error.
            status = mpg123_read(h, chunk.data(), chunk.size(), &done);
            const short* s = reinterpret_cast<const short*>(chunk.data());
            pcm.insert(pcm.end(), s, s + done / 2);
        } while (status == MPG123_OK || status == MPG123_NEW_FORMAT);
        mpg123_close(h);
    }
    mpg123_delete(h);
    return pcm;
}

// Root mean square of count samples starting at from; for the stereo track the samples of both
// channels count alike.
double rms(const std::vector<short>& s, size_t from, size_t count) {
    double sum = 0.0;
    for (size_t i = from; i < from + count; i++)
        sum += (double)s[i] * s[i];
    return std::sqrt(sum / count);
}

}  // namespace

TEST(AudioAssets, EverySoundEffectIsAShortAudibleMonoWave) {
    for (const char* name : kSoundNames) {
        SCOPED_TRACE(name);
        // The checks below read a plain 44-byte header at fixed offsets, so a file with any extra
        // chunk before the data fails them.
        std::vector<unsigned char> b = readAll(kResources + "/data/sounds/" + name + ".wav");
        ASSERT_GT(b.size(), 44u);
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
        EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(little(b, 20, 2), 1u);   // PCM
        EXPECT_EQ(little(b, 22, 2), 1u);   // mono
        EXPECT_EQ(little(b, 34, 2), 16u);  // 16-bit
        unsigned rate = little(b, 24, 4);
        ASSERT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
        unsigned bytes = little(b, 40, 4);
        // The data chunk must run exactly to the end of the file.
        ASSERT_EQ(bytes, b.size() - 44);
        // Two bytes per mono sample: 22050 data bytes at 22050 Hz are 11025 samples, half a
        // second.
        double seconds = bytes / 2.0 / rate;
        EXPECT_GT(seconds, 0.02);
        EXPECT_LE(seconds, 1.05);

        std::vector<short> s(bytes / 2);
        for (size_t i = 0; i < s.size(); i++)
            s[i] = (short)little(b, 44 + 2 * i, 2);
        int peak = 0;
        for (short v : s)
            peak = std::max(peak, std::abs((int)v));
        EXPECT_GT(peak, 8000);                    // clearly audible
        EXPECT_LT(peak, 32767);                   // never clipped
        EXPECT_GT(rms(s, 0, s.size()), 300.0);    // more than a click
        EXPECT_LT(std::abs((int)s.back()), 200);  // ends without a click
    }
}

TEST(AudioAssets, SoundtrackDecodesLoopsAndLastsSeveralMinutes) {
    long rate = 0;
    int channels = 0;
    std::vector<short> pcm = decodeTrack(rate, channels);
    ASSERT_EQ(rate, 44100);
    ASSERT_EQ(channels, 2);
    // Interleaved samples divided by channels give frames, and frames divided by rate give
    // seconds.
    double seconds = (double)pcm.size() / channels / rate;
    EXPECT_GT(seconds, 120.0);
    EXPECT_LT(seconds, 646.0);  // within the amplitude table's reach
    // Sound at both ends and no jump where the end runs into the start.
    size_t tenth = rate / 10 * channels;
    EXPECT_GT(rms(pcm, 0, tenth), 500.0);
    EXPECT_GT(rms(pcm, pcm.size() - tenth, tenth), 500.0);
    for (int c = 0; c < channels; c++)
        EXPECT_LT(std::abs(pcm[pcm.size() - channels + c] - pcm[c]), 3000) << "channel " << c;
    // Loud throughout, never silent for a whole second.
    for (size_t at = 0; at + rate * channels <= pcm.size(); at += rate * channels)
        ASSERT_GT(rms(pcm, at, rate * channels), 300.0) << "second " << at / (rate * channels);
}

// Runs the built generator into a scratch folder and compares what it wrote, byte for byte, with
// the shipped soundtrack, the generated amplitude table and every sound effect.
TEST(AudioAssets, GeneratorWritesTheSameBytesEveryRun) {
    ScratchFolder scratch;
    const std::string folder = scratch.root;
    std::string command = std::string(ZORBIX_BINARY_DIR "/tools/audiogen/audiogen ") + folder + "/sounds " + folder +
                          "/track.mp3 " + folder + "/table.cpp";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(readAll(folder + "/track.mp3") == readAll(kResources + "/zorbix2ost.mp3"));
    EXPECT_TRUE(readAll(folder + "/table.cpp") == readAll(ZORBIX_BINARY_DIR "/generated/MusicAmplitudes.cpp"));
    for (const char* name : kSoundNames)
        EXPECT_TRUE(readAll(folder + "/sounds/" + name + ".wav") ==
                    readAll(kResources + "/data/sounds/" + name + ".wav"))
            << name;
}
