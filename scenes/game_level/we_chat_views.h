#pragma once

namespace engine {
class SceneObject;
}

class WeChatRank;
class WXReport;
class WXShare;

/// The looks of the WeChat parts of the run pages: the rebirth offer's share button (hidden: sharing needs
/// WeChat) and the finish page's score panel with its rank panel.
class WeChatViews final {
public:
    /// The share button, under the rebirth offer's `panel`.
    static WXShare& AddShare(engine::SceneObject& panel);
    /// The score panel, hidden, in the finish page's `content` below its buttons.
    static WXReport& BuildReport(engine::SceneObject& content);
    /// The rank panel the score panel opens, hidden, over everything on the pages' `canvas`.
    static WeChatRank& BuildRank(engine::SceneObject& canvas);
};
