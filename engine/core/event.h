#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/object.h"

namespace engine {

/// Names one subscription so it can be removed.
struct EventToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

/// A multicast callback: subscribers are called in subscription order. A raise walks the subscribers present
/// when it began; one removed meanwhile is not called, and one whose owner object is destroyed is skipped.
/// Subscribing and removing are safe from inside a raise.
template <class... Args>
class Event final {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Add(std::function<void(Args...)> callback) { return Push(std::move(callback), {}, {}); }

    /// Subscribes `owner.member`; skipped once `owner` is destroyed, removable by the same pair.
    template <class T>
    requires std::derived_from<T, Object> EventToken Add(T& owner, void (T::*member)(Args...)) {
        ObjectId ownerId = owner.GetObjectId();
        return Push(
            [ownerId, member](Args... args) {
                (static_cast<T*>(Object::Resolve(ownerId))->*member)(std::forward<Args>(args)...);
            },
            ownerId, MemberKey::Of(member));
    }

    /// Subscribes a callback that lives as long as `owner`.
    EventToken Add(const Object& owner, std::function<void(Args...)> callback) {
        return Push(std::move(callback), owner.GetObjectId(), {});
    }

    void Remove(EventToken token) {
        RemoveIf([&](const Entry& e) { return e.id == token.id; });
    }

    template <class T>
    requires std::derived_from<T, Object>
    void Remove(T& owner, void (T::*member)(Args...)) {
        MemberKey key = MemberKey::Of(member);
        ObjectId ownerId = owner.GetObjectId();
        RemoveIf([&](const Entry& e) { return e.owner == ownerId && e.member == key; });
    }

    /// Removes every subscription of `owner`.
    void RemoveAll(const Object& owner) {
        ObjectId ownerId = owner.GetObjectId();
        RemoveIf([&](const Entry& e) { return e.owner == ownerId; });
    }

    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    /// A subscriber's exception ends the raise and reaches the raiser, as a multicast call would.
    void Raise(Args... args) {
        RaiseEach([&](Entry& entry) { entry.callback(args...); });
    }

    /// As `Raise`, but every subscriber is called: one that throws is logged as "who: what failed: error" and the
    /// raise goes on with the next. For events whose subscribers must not keep each other from hearing it.
    void RaiseGuarded(std::string_view who, std::string_view what, Args... args) {
        RaiseEach([&](Entry& entry) { Guarded(who, what, [&] { entry.callback(args...); }); });
    }

    bool Empty() const {
        for (const auto& entry : m_entries) {
            if (!entry->removed) return false;
        }
        return true;
    }
    size_t Count() const {
        size_t count = 0;
        for (const auto& entry : m_entries)
            count += entry->removed ? 0 : 1;
        return count;
    }

private:
    struct MemberKey {
        unsigned char bytes[sizeof(void(Object::*)())] = {};
        bool used = false;

        template <class M>
        static MemberKey Of(M member) {
            static_assert(sizeof(M) == sizeof(bytes));
            MemberKey key;
            std::memcpy(key.bytes, &member, sizeof(M));
            key.used = true;
            return key;
        }
        friend bool operator==(const MemberKey& a, const MemberKey& b) {
            return a.used == b.used && std::memcmp(a.bytes, b.bytes, sizeof(bytes)) == 0;
        }
    };

    struct Entry {
        uint64_t id;
        std::function<void(Args...)> callback;
        ObjectId owner;
        MemberKey member;
        bool removed = false;
    };

    template <class Call>
    void RaiseEach(Call call) {
        RaiseScope scope(*this);
        const size_t count = m_entries.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& entry = *m_entries[i];
            if (entry.removed) continue;
            if (entry.owner.generation != 0 && Object::Resolve(entry.owner) == nullptr) continue;
            call(entry);
        }
    }

    struct RaiseScope {
        Event& event;
        explicit RaiseScope(Event& e) : event(e) { ++event.m_raising; }
        ~RaiseScope() {
            if (--event.m_raising == 0) event.Compact();
        }
    };

    EventToken Push(std::function<void(Args...)> callback, ObjectId owner, MemberKey member) {
        uint64_t id = ++m_lastId;
        // Entries are boxed so a callback being called keeps its address while others subscribe.
        m_entries.push_back(std::make_unique<Entry>(Entry{id, std::move(callback), owner, member}));
        return {id};
    }

    template <class Pred>
    void RemoveIf(Pred pred) {
        for (auto& entry : m_entries) {
            if (!entry->removed && pred(*entry)) entry->removed = true;
        }
        if (m_raising == 0) Compact();
    }

    void Compact() {
        std::erase_if(m_entries, [](const std::unique_ptr<Entry>& e) { return e->removed; });
    }

    std::vector<std::unique_ptr<Entry>> m_entries;
    uint64_t m_lastId = 0;
    int m_raising = 0;
};

}  // namespace engine
