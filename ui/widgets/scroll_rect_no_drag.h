#pragma once

#include "engine/ui/scroll_rect_base.h"

/// A scroll view for the game's screens that scrolls by the wheel or trackpad and by its scrollbars, never by
/// dragging: its class has no drag handlers, so a drag over it goes on to whatever above it takes drags, or
/// nowhere, and tiles inside it are tapped without the list sliding away. A left press stops a running glide.
/// Everything else (bounds, movement types, elasticity, inertia, scrollbars) is the standard scroll view's.
class ScrollRectNoDrag final : public engine::ui::ScrollRectBase {};
