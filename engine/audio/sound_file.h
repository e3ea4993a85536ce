#pragma once

#include <memory>

struct sf_private_tag;  // libsndfile's SNDFILE, named here so this header needs none of the library's

namespace engine {

/// Closes a libsndfile handle.
struct CloseSoundFile {
    void operator()(sf_private_tag* file) const;
};
/// An open libsndfile handle, closed when it goes.
using SoundFile = std::unique_ptr<sf_private_tag, CloseSoundFile>;

}  // namespace engine
