#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "online/promotion/promotion_lists.h"

namespace redoubt {

enum class LoadSceneMode { Single, Additive };

/// The page of the maker's other games, between the loading screen and the menu: it fetches the lists and their
/// pictures in the background, and decides whether this start shows them. After any failure it simply offers no page.
class MoreManager : public Component {
public:
    using Action = std::function<void()>;
    using ClickAction = std::function<void(const std::string& package)>;

    static constexpr const char* sceneName = "MoreScene";
    static constexpr std::size_t iconsOnPage = 12;

    struct IconInfo {
        std::filesystem::path strImgfile;
        std::string strPackage;
        bool isInstalled = false;
    };

    struct MoreEtcImgInfo {
        std::filesystem::path strBackgroundfile, strGotitfile, strBtnbackfile, strMorebtnfile, strStartbtnfile,
            strXbtnfile;
    };

    /// Made on first use, on a node that outlives scenes and reloads.
    static MoreManager& Instance();
    /// Hears of each game that the player taps.
    static inline Global<ClickAction> mOnClick;

    /// Returns at once. The action, which may be empty, runs when the content is ready.
    void Init(const std::string& packageName, Action onInitComplete = {});
    /// Whether to show the page now: at most once in a start, and never in an installation's first.
    bool CheckMoreGame();
    /// The first call after `Init` draws against the view rate. Later ones only tell whether the content is ready.
    bool IsMoreViewOk();
    /// These return whether the page opens.
    bool LoadMoreGameScene(Action onClose, LoadSceneMode mode);
    bool LoadMoreGameScene(ClickAction onClick, Action onClose, LoadSceneMode mode);
    void Close() const;
    /// A random twelve of the games, and the page's own pictures. Changes nothing until the content is ready.
    void GetIconlist(std::array<IconInfo, iconsOnPage>& icons, MoreEtcImgInfo& etcInfo) const;

    /// Whether the page is switched off for good.
    static bool GetAutoIgnore();
    static void SetAutoIgnore(bool ignore);
    static bool getFirstOpen();
    static void setFIrstOpen(bool isFirst);
    static QUOR_SCREEN_TYPE GetScreenType();

    /// For a native caller: "platform|format|country|package|list address|screen type|push start".
    void nativeMoreSet(const std::string& data);
    void nativeInstallPackage(const std::string& package);

private:
    void Awake() override;

    void Connect(PromotionAudience audience, bool pushStart);
    Task<> LoadContent(PromotionAudience audience);
    void Accept(const PromotionOffer& offer);

    static inline Ref<MoreManager> instance;

    Task<> loading;
    bool m_bDownloadDone = false;
    bool m_bFirstIconCall = true;
    bool m_bPushStart = false;
    /// This is the installation's first start.
    bool m_bFirst = false;
    int m_nViewRate = 0;
    std::vector<IconInfo> m_IconinfoVector;
    MoreEtcImgInfo g_etcInfo;
    std::vector<std::string> m_strInstallList;
    Action m_pOnClose, m_pOnInitComplete;
};

}  // namespace redoubt
