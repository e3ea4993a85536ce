#pragma once

#include <memory>
#include <string>

#include "core/content/enemy_scaling.h"
#include "core/framework/signletons_data_base.h"

/// Content that scales the enemies of every run. Loaded once from "Singletons/ProgressData" and kept.
class ProgressData final : public SignletonsDataBase<ProgressData> {
public:
    /// The asset read from `text` (the document at resources path `path`); null, logged, when unreadable.
    static std::unique_ptr<ProgressData> LoadAsset(const std::string& text, const std::string& path);

    ::EnemyScaling EnemyScaling;
};
