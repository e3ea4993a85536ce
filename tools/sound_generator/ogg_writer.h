#pragma once

#include <filesystem>
#include <vector>

/// Writes mono samples as an Ogg Vorbis file that is the same byte for byte on every run.
class OggWriter final {
public:
    /// `quality` 0..1 (1 is best). Throws `std::runtime_error` when the file cannot be written.
    static void Write(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate,
                      double quality);

private:
    /// The encoder picks a random stream serial number; a fixed one (and the page checksums it changes) makes
    /// the output reproducible.
    static void FixSerialNumber(const std::filesystem::path& path);
};
