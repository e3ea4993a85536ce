/*
 * Encodes samples with libsndfile, then patches the finished file so that equal input gives equal
 * bytes. Write closes the encoder's handle before FixSerialNumber reads the whole file back, walks
 * it page by page and overwrites it in place. Each page gets the fixed serial and a fresh
 * checksum, because the checksum also covers the serial field.
 */
#include "tools/sound_generator/ogg_writer.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <sndfile.h>

namespace {

constexpr uint32_t STREAM_SERIAL = 0x4D56'0001;
// Size of the fixed part of an Ogg page header. The segment table follows it, one byte per
// segment, and then the page body.
constexpr size_t PAGE_HEADER_SIZE = 27;
constexpr size_t SERIAL_OFFSET = 14;
constexpr size_t CHECKSUM_OFFSET = 22;
constexpr size_t SEGMENT_COUNT_OFFSET = 26;

// The Ogg page checksum: CRC-32, polynomial 0x04C11DB7, not reflected, starting at 0.
uint32_t PageChecksum(const unsigned char* page, size_t size) {
    // Built once, on the first call, and shared by the later ones.
    static const std::array<uint32_t, 256> TABLE = [] {
        std::array<uint32_t, 256> table{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t value = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 0x8000'0000u) ? (value << 1) ^ 0x04C1'1DB7u : value << 1;
            table[i] = value;
        }
        return table;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i)
        crc = (crc << 8) ^ TABLE[((crc >> 24) ^ page[i]) & 0xFFu];
    return crc;
}

// Shifting fixes the byte order whatever the host's own is: 0x4D560001 is stored as 01 00 56 4D.
void PutLittleEndian(unsigned char* at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

}  // namespace

void OggWriter::Write(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate,
                      double quality) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) throw std::runtime_error("cannot write " + path.string() + ": " + sf_strerror(nullptr));
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    const auto count = static_cast<sf_count_t>(samples.size());
    const sf_count_t written = sf_write_float(file, samples.data(), count);
    sf_close(file);
    // Checked only after sf_close, so the handle is released on this path too.
    if (written != count) throw std::runtime_error("short write to " + path.string());
    FixSerialNumber(path);
}

void OggWriter::FixSerialNumber(const std::filesystem::path& path) {
    std::vector<unsigned char> bytes;
    {
        // The inner scope closes this stream before the same path is truncated for writing below.
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    size_t at = 0;
    while (at + PAGE_HEADER_SIZE <= bytes.size()) {
        unsigned char* page = bytes.data() + at;
        if (std::memcmp(page, "OggS", 4) != 0) throw std::runtime_error("not an Ogg page in " + path.string());
        const size_t segments = page[SEGMENT_COUNT_OFFSET];
        size_t size = PAGE_HEADER_SIZE + segments;
        if (at + size > bytes.size()) break;
        // The table entries add up to the body size: entries 255, 255 and 10 make a page of 27 + 3
        // + 520 = 550 bytes.
        for (size_t i = 0; i < segments; ++i)
            size += page[PAGE_HEADER_SIZE + i];
        if (at + size > bytes.size()) throw std::runtime_error("truncated Ogg page in " + path.string());
        PutLittleEndian(page + SERIAL_OFFSET, STREAM_SERIAL);
        // The checksum is defined over the page with its own field zeroed, so this must come
        // before PageChecksum.
        PutLittleEndian(page + CHECKSUM_OFFSET, 0);
        PutLittleEndian(page + CHECKSUM_OFFSET, PageChecksum(page, size));
        at += size;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot rewrite " + path.string());
}
