/*
 * Leaves parsing to a temporary ContentReader and passes ownership of the result on.
 */
#include "core/content/progress_data.h"

#include "core/content/content_reader.h"

std::unique_ptr<ProgressData> ProgressData::LoadAsset(const std::string& text, const std::string& path) {
    return ContentReader().ReadProgressData(text, path);
}
