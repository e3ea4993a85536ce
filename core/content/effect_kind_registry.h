#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/record_fields.h"

class Effect;

/// The effect kinds content may name in an effect's "Kind", each with the reader of its own fields.
///
/// Every kind registers itself in its own file (`StatEffect::RegisterKind`), and `EffectKinds::RegisterAll` calls
/// those functions from one list. The list is on purpose: the game links as a static library, and a file that
/// registered itself through a static object nobody else refers to would be left out by the linker, its kind
/// silently unknown. A kind missing from the list fails the test that reads every kind the shipped content
/// names, and an unknown kind in content is reported with the record's path.
class EffectKindRegistry final {
public:
    /// A fresh effect of the kind with its own fields read; the base fields are the effect reader's.
    using Reader = std::function<std::shared_ptr<Effect>(RecordFields& fields)>;

    /// Every kind of the game; filled on first use and never changed after.
    static const EffectKindRegistry& Game();

    /// A kind with no fields of its own.
    template <class Kind>
    void Register(std::string kind) {
        Add(std::move(kind), [](RecordFields&) -> std::shared_ptr<Effect> { return std::make_shared<Kind>(); });
    }
    /// A kind whose own fields `readFields(RecordFields&, Kind&)` reads.
    template <class Kind, class ReadFields>
    void Register(std::string kind, ReadFields readFields) {
        Add(std::move(kind), [readFields](RecordFields& fields) -> std::shared_ptr<Effect> {
            auto effect = std::make_shared<Kind>();
            fields.Hold(effect);
            readFields(fields, *effect);
            return effect;
        });
    }

    /// The reader of `kind`, or null when no kind has that name.
    const Reader* Find(std::string_view kind) const;
    /// The names of every kind, sorted.
    std::vector<std::string> Kinds() const;

private:
    void Add(std::string kind, Reader reader);

    std::map<std::string, Reader, std::less<>> m_readers;
};
