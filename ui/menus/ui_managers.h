#pragma once

#include <string>
#include <vector>

#include "core/framework/singleton_ui.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "ui/menus/menu_type.h"
#include "ui/menus/ui_menu_base.h"

/// The menus of "GameUIScene": a stack of full menus with a list of overlays above it, each menu told when it is
/// opened, covered, on top again and closed. Another scene asks for a menu with `LoadUISence`; the menu's close
/// comes back with `LoadSenceBack`. Only the requested menu and the scene to return to survive the trip.
class UIManagers final : public SingletonUI<UIManagers> {
public:
    static constexpr const char* SCENE = "GameUIScene";
    /// Where `LoadSenceBack` goes when no scene asked for a menu (the scene was started on its own).
    static constexpr const char* FALLBACK_SCENE = "Menu";

    /// The menu to open when the scene starts.
    static inline MenuType MenuToOpen = MenuType::PropLock;
    /// The scene to return to.
    static inline std::string CurSceneName;

    /// Back to the values of a fresh launch.
    static void Reset();
    /// Remembers `id` and the active scene, then loads "GameUIScene".
    static void LoadUISence(MenuType id);
    /// Loads the remembered scene, or "Menu" when there is none.
    static void LoadSenceBack();

    void Awake() override;
    void Start() override;

    /// Covers the top (suspended; hidden when `hidePrevious`), then shows, pushes and opens `menu`.
    void PushMenu(UIMenuBase* menu, bool hidePrevious);
    /// Closes the top; when `showNext`, the new top is shown and resumed.
    void PopMenu(bool showNext);
    void PopAllMenus();
    void AddOverlayMenu(UIMenuBase* menu);
    void RemoveOverlayMenu(UIMenuBase* menu, bool resume);
    void RemoveAllOverlayMenu(bool resume);

    /// The first menu with that identifier; logged and null when none carries it.
    UIMenuBase* GetMenu(MenuType id) const;
    template <class T>
    T* GetMenu(MenuType id) const;
    /// The topmost overlay, else the stack's top, else null.
    UIMenuBase* GetCurrentMenu() const;
    /// Whether `menu` is in the stack.
    bool IsMenu(const UIMenuBase* menu) const;
    bool IsOverlayMenu(const UIMenuBase* menu) const;
    bool IsOverlayMenu(MenuType id) const;
    int GetNumMenusInStack() const { return static_cast<int>(m_menuStack.size()); }

private:
    std::vector<engine::Ref<UIMenuBase>> m_menus;
    std::vector<engine::Ref<UIMenuBase>> m_menuStack;
    std::vector<engine::Ref<UIMenuBase>> m_overlays;
};

template <class T>
T* UIManagers::GetMenu(MenuType id) const {
    UIMenuBase* menu = GetMenu(id);
    if (!menu) return nullptr;
    T* typed = dynamic_cast<T*>(menu);
    if (!typed) engine::Log::Error("Cannot cast menu type!");
    return typed;
}
