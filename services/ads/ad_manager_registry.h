#pragma once

#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/type_name.h"
#include "services/ads/ad_sdk_type.h"

class IADManager;

/// The ad manager classes built into this game, by class name and by SDK type: how the facade turns a name of
/// the remote ad network table into a manager, and how the dispatcher reaches a network's manager. Nothing is
/// looked up by reflection; a name outside this table is skipped.
///
/// Every network registers its classes from its own file (`CSJRewardADMgr::RegisterManager`), and
/// `ADManagers::RegisterAll` calls those functions from one list (a static registrar in a static library would
/// be dropped by the linker).
class ADManagerRegistry final {
public:
    struct Class {
        std::string_view name;
        ADSDKType type = ADSDKType::None;
        /// A new manager on a new kept scene object named after the class (the facade's creation).
        IADManager* (*create)() = nullptr;
        /// The class's one manager, created on demand without settings or binding.
        IADManager* (*instance)() = nullptr;
    };

    /// Every class of the game; filled on first use and never changed after.
    static const ADManagerRegistry& Game();
    /// The classes the facade and the dispatcher reach: `Game()`, or the registry a test has put in its place.
    static const ADManagerRegistry& InUse();
    /// Puts `registry` in place of `Game()` until `Reset` (tests with fake managers).
    static void Use(ADManagerRegistry registry);
    /// `Game()` in use again, as at launch.
    static void Reset();

    template <class T>
    void Register(ADSDKType type) {
        Add({engine::TypeName<T>(), type,
             []() -> IADManager* {
                 return &engine::SceneManager::Get()
                             .KeptScene()
                             .CreateObject(engine::TypeName<T>())
                             .template AddComponent<T>();
             },
             []() -> IADManager* { return T::Instance(); }});
    }

    const Class* Find(std::string_view name) const;
    const Class* Find(ADSDKType type) const;
    /// Whether `name` is one of the thirty-five manager classes an ad network table may name, built here or not.
    static bool IsManagerClassName(std::string_view name);

private:
    void Add(Class type);

    std::vector<Class> m_classes;
};

/// The one list of the built ad manager classes.
class ADManagers final {
public:
    static void RegisterAll(ADManagerRegistry& registry);
};
