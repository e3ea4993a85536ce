/*
 * Closes the calling menu through the manager, looking among the overlays first; without a manager
 * nothing happens.
 */
#include "ui/menus/ui_menu_base.h"

#include "ui/menus/ui_managers.h"

void UIMenuBase::UIResponse_Close() {
    UIManagers* manager = UIManagers::Instance();
    if (!manager) return;
    if (manager->IsOverlayMenu(this)) {
        manager->RemoveOverlayMenu(this, true);
    } else if (manager->IsMenu(this)) {
        manager->PopMenu(true);
    }
}
