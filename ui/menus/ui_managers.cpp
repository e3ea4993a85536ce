/*
 * Runs the menus as two vectors of references, the stack and the overlays, in which the last entry
 * is on top. LoadUISence leaves its request in static fields, which outlive the scene change;
 * Awake then collects the menus and Start opens the requested one. A menu is shown before its Init
 * and gets its Cleanup before it is hidden, so both hooks run while its object is switched on. A
 * reference goes null once its menu is destroyed, so it is tested before use.
 */
#include "ui/menus/ui_managers.h"

#include <algorithm>

#include "core/framework/scene_mgr.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"

namespace {

// Compares by identity. Callers must reject a null menu first, since it would equal the reference
// of a destroyed one.
bool Contains(const std::vector<engine::Ref<UIMenuBase>>& menus, const UIMenuBase* menu) {
    return std::ranges::any_of(menus, [menu](const engine::Ref<UIMenuBase>& held) { return held.Get() == menu; });
}

void Show(UIMenuBase& menu, bool show) {
    menu.GetSceneObject().SetActive(show);
}

}  // namespace

void UIManagers::Reset() {
    MenuToOpen = MenuType::PropLock;
    CurSceneName.clear();
}

void UIManagers::LoadUISence(MenuType id) {
    MenuToOpen = id;
    const engine::Scene* active = engine::SceneManager::Get().GetActiveScene();
    // Read before the load, which changes the active scene. With no active scene the name is
    // empty, and LoadSenceBack then takes the fallback.
    CurSceneName = active ? active->Name() : std::string();
    SceneMgr::Load(SCENE);
}

void UIManagers::LoadSenceBack() {
    SceneMgr::Load(CurSceneName.empty() ? FALLBACK_SCENE : CurSceneName);
}

void UIManagers::Awake() {
    std::vector<UIMenuBase*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    m_menus.assign(found.begin(), found.end());
    PopAllMenus();
    RemoveAllOverlayMenu(true);
}

void UIManagers::Start() {
    // An identifier that no menu carries gives null here, which PushMenu ignores, so the stack
    // stays empty.
    PushMenu(GetMenu(MenuToOpen), true);
}

void UIManagers::PushMenu(UIMenuBase* menu, bool hidePrevious) {
    if (!menu) return;
    if (!m_menuStack.empty()) {
        if (UIMenuBase* top = m_menuStack.back().Get()) {
            top->Suspend();
            if (hidePrevious) Show(*top, false);
        }
    }
    Show(*menu, true);
    // Pushed before Init, so a menu that closes itself from Init is already found in the stack.
    m_menuStack.emplace_back(menu);
    menu->Init();
}

void UIManagers::PopMenu(bool showNext) {
    if (m_menuStack.empty()) {
        engine::Log::Info("No menus in the stack to pop!");
        return;
    }
    UIMenuBase* top = m_menuStack.back().Get();
    // A destroyed top only leaves the stack; nothing below it is shown or resumed, whatever
    // showNext says.
    if (!top) {
        m_menuStack.pop_back();
        return;
    }
    top->Cleanup();
    Show(*top, false);
    m_menuStack.pop_back();
    if (m_menuStack.empty() || !showNext) return;
    if (UIMenuBase* next = m_menuStack.back().Get()) {
        Show(*next, true);
        next->Resume();
    }
}

void UIManagers::PopAllMenus() {
    // PopMenu takes one entry off even when its menu is destroyed, so the loop ends. Passing false
    // keeps lower menus from being shown just before they are closed too.
    while (!m_menuStack.empty())
        PopMenu(false);
}

void UIManagers::AddOverlayMenu(UIMenuBase* menu) {
    if (!menu || IsOverlayMenu(menu)) return;
    if (!m_overlays.empty()) {
        if (UIMenuBase* last = m_overlays.back().Get()) last->Suspend();
    }
    Show(*menu, true);
    m_overlays.emplace_back(menu);
    menu->Init();
}

void UIManagers::RemoveOverlayMenu(UIMenuBase* menu, bool resume) {
    if (!menu || !IsOverlayMenu(menu)) return;
    menu->Cleanup();
    Show(*menu, false);
    // Erased before the resume, so GetCurrentMenu finds what is on top now: with overlays A and B,
    // removing B resumes A.
    std::erase_if(m_overlays, [menu](const engine::Ref<UIMenuBase>& held) { return held.Get() == menu; });
    if (!resume) return;
    if (UIMenuBase* current = GetCurrentMenu()) current->Resume();
}

void UIManagers::RemoveAllOverlayMenu(bool resume) {
    while (!m_overlays.empty()) {
        UIMenuBase* last = m_overlays.back().Get();
        // A destroyed overlay can neither be told nor hidden: it only leaves the list.
        if (!last) {
            m_overlays.pop_back();
            continue;
        }
        RemoveOverlayMenu(last, resume);
    }
}

UIMenuBase* UIManagers::GetMenu(MenuType id) const {
    for (const engine::Ref<UIMenuBase>& held : m_menus) {
        UIMenuBase* menu = held.Get();
        if (menu && menu->MenuID == id) return menu;
    }
    engine::Log::Error("Menu {} could not be found", GameUtils::EnumName(id));
    return nullptr;
}

UIMenuBase* UIManagers::GetCurrentMenu() const {
    if (!m_overlays.empty()) return m_overlays.back().Get();
    if (!m_menuStack.empty()) return m_menuStack.back().Get();
    return nullptr;
}

bool UIManagers::IsMenu(const UIMenuBase* menu) const {
    return menu && Contains(m_menuStack, menu);
}

bool UIManagers::IsOverlayMenu(const UIMenuBase* menu) const {
    return menu && Contains(m_overlays, menu);
}

bool UIManagers::IsOverlayMenu(MenuType id) const {
    return std::ranges::any_of(m_overlays, [id](const engine::Ref<UIMenuBase>& held) {
        const UIMenuBase* menu = held.Get();
        return menu && menu->MenuID == id;
    });
}
