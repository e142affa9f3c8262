// Wave file reader. Every size in the header is checked against the file before
// it is used, so a truncated or hostile file gives null, never a huge buffer.
#include "graphics/Extractor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace {

// Both readers take the bytes little-endian, lowest first: bytes 0x10 0x00 give 16, and bytes 0x44
// 0xAC 0x00 0x00 give 44100.
unsigned read16(const unsigned char* p) { return p[0] | (p[1] << 8); }
unsigned long read32(const unsigned char* p) {
    return (unsigned long)p[0] | ((unsigned long)p[1] << 8) | ((unsigned long)p[2] << 16) | ((unsigned long)p[3] << 24);
}

// The fixed 36-byte header must carry the RIFF, WAVE and "fmt " tags, format tag 1, one or two
// channels and 16 bits a sample; only then are the chunk offsets trusted.
std::unique_ptr<AudioData> readWave(int fd) {
    struct stat info;
    if (fstat(fd, &info) != 0)
        return nullptr;
    const unsigned long long fileSize = (unsigned long long)info.st_size;

    unsigned char head[36];
    if (lseek(fd, 0, SEEK_SET) != 0 || !Extractor::readBytes(fd, head, 36))
        return nullptr;
    if (memcmp(head, "RIFF", 4) != 0 || memcmp(head + 8, "WAVE", 4) != 0 || memcmp(head + 12, "fmt ", 4) != 0)
        return nullptr;
    const unsigned channels = read16(head + 22);
    // The rate is kept as a signed 32-bit value; the length in milliseconds
    // divides by rate / 1000, so a rate that gives 0 there cannot be read.
    const int rate = (int)(int32_t)read32(head + 24);
    const unsigned long formatSize = read32(head + 16);
    if (read16(head + 20) != 1 || (channels != 1 && channels != 2) || read16(head + 34) != 16)
        return nullptr;
    if (rate / 1000 == 0 || formatSize < 16 || formatSize > fileSize)
        return nullptr;

    unsigned char chunk[8];
    // The chunk after "fmt " starts at 20 + formatSize: with formatSize 16 that is 36, with 18 it
    // is 38.
    off_t at = (off_t)(36 + (formatSize - 16));
    if (lseek(fd, at, SEEK_SET) != at || !Extractor::readBytes(fd, chunk, 8))
        return nullptr;
    if (memcmp(chunk, "fact", 4) == 0) {
        // A "fact" chunk is skipped as its 8-byte header plus a 4-byte body, 12 bytes past the
        // chunk read before: with formatSize 18, from 38 to 50.
        at = (off_t)((formatSize - 16) + 48);
        if (lseek(fd, at, SEEK_SET) != at || !Extractor::readBytes(fd, chunk, 8))
            return nullptr;
    }
    if (memcmp(chunk, "data", 4) != 0)
        return nullptr;
    const unsigned long long dataSize = read32(chunk + 4);
    // The data must fit in what follows its 8-byte header: a 1000-byte file with data at 36 allows
    // at most 956 bytes.
    if (dataSize > fileSize - (unsigned long long)(at + 8) || dataSize > 0x7FFFFFFF)
        return nullptr;

    std::vector<unsigned char> bytes(dataSize);
    if (!Extractor::readBytes(fd, bytes.data(), (int)dataSize))
        return nullptr;
    auto data = std::make_unique<AudioData>();
    // Two bytes a sample, so an odd last byte of the data is dropped.
    data->setData(bytes.data(), 0, (long)(dataSize / 2), rate, channels == 2);
    return data;
}

}  // namespace

// A stereo count of 10 samples gives 5 frames; a mono sample fills both sides of its pair.
void AudioData::setData(const unsigned char* bytes, int unusedValue, long count, int rate, bool isStereo) {
    raw.assign(bytes, bytes + count * 2);
    unused = unusedValue;
    sampleCount = (int)count;
    sampleRate = rate;
    stereo = isStereo;
    frameCount = (int)(stereo ? count / 2 : count);
    samples.resize(frameCount);
    auto sample = [bytes](long i) { return (double)(int16_t)(bytes[2 * i] | (bytes[2 * i + 1] << 8)); };
    for (int i = 0; i < frameCount; i++)
        samples[i] = stereo ? SamplePair{sample(2L * i), sample(2L * i + 1)} : SamplePair{sample(i), sample(i)};
}

// Reads at most 4096 bytes a call; the end of the file or an error before count bytes gives false,
// and a count of 0 gives true at once.
bool Extractor::readBytes(int fd, unsigned char* buffer, int count) {
    while (count > 0) {
        ssize_t got = read(fd, buffer, count < 4096 ? count : 4096);
        if (got <= 0)
            return false;
        buffer += got;
        count -= (int)got;
    }
    return true;
}

AudioData* Extractor::loadWaveFile(const char* path) {
    int fd = open(path, O_RDONLY);
    if (fd < 0)
        return nullptr;
    // A failed load also replaces, and so frees, what an earlier load kept; the returned pointer
    // lives only until the next load.
    audioData = readWave(fd);
    close(fd);
    return audioData.get();
}
