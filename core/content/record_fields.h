#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/content/content_links.h"
#include "core/framework/game_utils.h"
#include "engine/io/json_fields.h"

class CardBase;
class Effect;
class GameData;
class WeaponCard;
struct MonsterSettings;

/// How content names a record of each kind: monsters and effects by their name or id, cards by card number.
template <class Record>
struct ReferenceId {
    using type = int;
};
template <>
struct ReferenceId<MonsterSettings> {
    using type = std::string;
};
template <>
struct ReferenceId<Effect> {
    using type = std::string;
};

/// The fields of one content record being read: the one helper every family reader reads through.
///
/// Values, enumerations (by member name), nested records and lists of records, template paths and references to
/// other records by id. A missing key keeps the destination; every problem is reported with the field's path.
/// References are resolved once the whole document is read (`ContentLinks::Resolve`), so records may refer to
/// records that come later. Lives within one read: it borrows the node and the links it was made with.
class RecordFields final {
public:
    using Json = nlohmann::json;

    RecordFields(engine::JsonFields fields, const Json& node, ContentLinks& links)
        : m_fields(std::move(fields)), m_node(&node), m_links(&links) {}

    /// Whether the node is an object; reported when it is not.
    bool ExpectObject() const { return m_fields.ExpectObject(*m_node); }
    /// Reports every key of the node that no read asked for, unless the rest was left unread.
    void ReportUnknownKeys() const {
        if (!m_restUnread) m_fields.ReportUnknownKeys(*m_node);
    }
    /// The record's further fields cannot be known (its kind is not): they are not reported as unknown.
    void LeaveRestUnread() { m_restUnread = true; }
    void Report(std::string_view key, std::string_view message) const { m_fields.Report(key, message); }
    void ReportHere(std::string_view message) const { m_fields.ReportHere(message); }
    /// The mapper underneath, with the issues reported so far.
    const engine::JsonFields& Fields() const { return m_fields; }

    /// The shared record being read: references that resolve later keep it alive, even when the reader drops it.
    void Hold(std::shared_ptr<const void> record) { m_record = std::move(record); }

    /// See `engine::JsonFields::Read`.
    template <class T>
    bool Read(std::string_view key, T& destination) {
        return m_fields.Read(*m_node, key, destination);
    }
    /// See `engine::JsonFields::ReadInRange`: numbers of content keep to the bounds of their family
    /// (`ContentRanges`).
    template <class T>
    bool ReadInRange(std::string_view key, T& destination,
                     engine::ValueRange<typename engine::detail::RangedNumber<T>::type> range) {
        return m_fields.ReadInRange(*m_node, key, destination, range);
    }
    template <class E>
    void ReadEnum(std::string_view key, E& destination);
    template <class E>
    void ReadEnumList(std::string_view key, std::vector<E>& destination);

    /// The nested record under `key` read by `readOne(RecordFields&, T&)`; a missing key keeps it.
    template <class T, class ReadOne>
    void ReadRecord(std::string_view key, T& record, ReadOne&& readOne);
    /// The list of records under `key`, each made fresh (behind its pointer for shared records) and read by
    /// `readOne`. An element that is not an object is reported and kept as a default record, so the indices of
    /// the others stay those of the document. Whether the list was there.
    template <class T, class ReadOne>
    bool ReadRecords(std::string_view key, std::vector<T>& list, ReadOne&& readOne);
    /// Calls `visit(RecordFields&)` for each element of the list under `key` that is an object, then reports the
    /// element's unknown keys; any other element is reported and skipped. Whether the list was there.
    template <class Visit>
    bool ForEachRecord(std::string_view key, Visit&& visit);

    /// The resources path of an object template; noted for the template check when not empty.
    void ReadTemplate(std::string_view key, std::string& path);

    /// The record the id under `key` names (`std::shared_ptr` or `std::weak_ptr` of a monster, effect, weapon
    /// or card); a dangling id is reported and keeps the destination.
    template <class Reference>
    void ReadReference(std::string_view key, Reference& destination);
    /// The records a list of ids names, in order; a dangling id is reported at its element and left out.
    template <class Target>
    void ReadReferences(std::string_view key, std::vector<std::shared_ptr<Target>>& destination);

private:
    // The record `id` names in `data`, or none and what is wrong.
    static std::string Find(const GameData& data, const std::string& name, std::shared_ptr<MonsterSettings>& out);
    static std::string Find(const GameData& data, const std::string& id, std::shared_ptr<Effect>& out);
    static std::string Find(const GameData& data, int number, std::shared_ptr<WeaponCard>& out);
    static std::string Find(const GameData& data, int number, std::shared_ptr<CardBase>& out);

    template <class E>
    static std::optional<E> EnumMember(std::string_view name);
    template <class E>
    static std::string NoneOf(std::string_view name);
    void Later(ContentLinks::Link link);

    engine::JsonFields m_fields;
    const Json* m_node;
    ContentLinks* m_links;
    std::shared_ptr<const void> m_record;
    bool m_restUnread = false;
};

namespace detail {
template <class>
inline constexpr bool IS_SHARED_RECORD = false;
template <class T>
inline constexpr bool IS_SHARED_RECORD<std::shared_ptr<T>> = true;
}  // namespace detail

template <class E>
std::optional<E> RecordFields::EnumMember(std::string_view name) {
    for (const auto& [memberName, member] : EnumNames<E>::members) {
        if (memberName == name) return member;
    }
    return std::nullopt;
}

template <class E>
std::string RecordFields::NoneOf(std::string_view name) {
    std::string list;
    for (const auto& [memberName, member] : EnumNames<E>::members) {
        if (!list.empty()) list += ", ";
        list += memberName;
    }
    return fmt::format("\"{}\" is none of {}", name, list);
}

template <class E>
void RecordFields::ReadEnum(std::string_view key, E& destination) {
    std::string name;
    if (!Read(key, name)) return;
    if (std::optional<E> member = EnumMember<E>(name)) {
        destination = *member;
    } else {
        Report(key, NoneOf<E>(name));
    }
}

template <class E>
void RecordFields::ReadEnumList(std::string_view key, std::vector<E>& destination) {
    std::vector<std::string> names;
    if (!Read(key, names)) return;
    destination.clear();
    engine::JsonFields list = m_fields.Child(key);
    for (size_t i = 0; i < names.size(); ++i) {
        if (std::optional<E> member = EnumMember<E>(names[i])) {
            destination.push_back(*member);
        } else {
            list.Element(i).ReportHere(NoneOf<E>(names[i]));
        }
    }
}

template <class T, class ReadOne>
void RecordFields::ReadRecord(std::string_view key, T& record, ReadOne&& readOne) {
    const Json* value = m_fields.Find(*m_node, key);
    if (!value) return;
    RecordFields child(m_fields.Child(key), *value, *m_links);
    child.m_record = m_record;
    if (!child.ExpectObject()) return;
    readOne(child, record);
    child.ReportUnknownKeys();
}

template <class T, class ReadOne>
bool RecordFields::ReadRecords(std::string_view key, std::vector<T>& list, ReadOne&& readOne) {
    std::vector<T> records;
    // Reserved to the list's length: references of a record point into it until they resolve.
    if (const Json* value = m_fields.Find(*m_node, key); value && value->is_array()) records.reserve(value->size());
    bool found = m_fields.ForEachElement(*m_node, key, [&](engine::JsonFields& element, const Json& value) {
        RecordFields fields(element, value, *m_links);
        fields.m_record = m_record;
        T* record = nullptr;
        if constexpr (detail::IS_SHARED_RECORD<T>) {
            record = &records.emplace_back(std::make_shared<typename T::element_type>());
            fields.m_record = *record;
        } else {
            record = &records.emplace_back();
        }
        if (!fields.ExpectObject()) return;
        if constexpr (detail::IS_SHARED_RECORD<T>) {
            readOne(fields, **record);
        } else {
            readOne(fields, *record);
        }
        fields.ReportUnknownKeys();
    });
    // A swap keeps the records where they are.
    if (found) list.swap(records);
    return found;
}

template <class Visit>
bool RecordFields::ForEachRecord(std::string_view key, Visit&& visit) {
    return m_fields.ForEachElement(*m_node, key, [&](engine::JsonFields& element, const Json& value) {
        RecordFields fields(element, value, *m_links);
        if (!fields.ExpectObject()) return;
        visit(fields);
        fields.ReportUnknownKeys();
    });
}

template <class Reference>
void RecordFields::ReadReference(std::string_view key, Reference& destination) {
    using Target = typename Reference::element_type;
    typename ReferenceId<Target>::type id{};
    if (!Read(key, id)) return;
    Later([&destination, id, fields = m_fields, key = std::string(key)](const GameData& data) {
        std::shared_ptr<Target> found;
        std::string problem = Find(data, id, found);
        if (found) {
            destination = found;
        } else {
            fields.Report(key, problem);
        }
    });
}

template <class Target>
void RecordFields::ReadReferences(std::string_view key, std::vector<std::shared_ptr<Target>>& destination) {
    std::vector<typename ReferenceId<Target>::type> ids;
    if (!Read(key, ids)) return;
    destination.clear();
    Later([&destination, ids, list = m_fields.Child(key)](const GameData& data) {
        for (size_t i = 0; i < ids.size(); ++i) {
            std::shared_ptr<Target> found;
            std::string problem = Find(data, ids[i], found);
            if (found) {
                destination.push_back(std::move(found));
            } else {
                list.Element(i).ReportHere(problem);
            }
        }
    });
}
