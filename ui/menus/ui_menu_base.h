#pragma once

#include "engine/core/component.h"
#include "ui/menus/menu_type.h"

/// Base of the menus that `UIManagers` opens by identifier. The manager tells each one when it is opened,
/// covered, on top again and closed; every hook but `UIResponse_Close` does nothing here.
class UIMenuBase : public engine::Component {
public:
    /// Another menu is about to cover this one.
    virtual void Suspend() {}
    /// The close button: leaves the overlays when it is one, else pops the stack when it is in it.
    virtual void UIResponse_Close();
    /// The menu has just been opened.
    virtual void Init() {}
    /// The menu is on top again.
    virtual void Resume() {}
    /// For a menu's own use; the manager never calls it.
    virtual void Setup() {}
    /// The menu is about to be closed.
    virtual void Cleanup() {}

    MenuType MenuID = MenuType::None;
};
