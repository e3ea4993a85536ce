#include "ui/menus/menu_ui.h"

#include "core/framework/port.h"
#include "core/framework/services_port.h"
#include "engine/core/local_date.h"

void MenuUI::Start() {
    Port<ServicesPort>::Get().ApplyDailyLimit(engine::LocalDate::TodayText());
}
