#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ClientConfigDocument;

/// The remote client configuration: switches of the ads and of the game, named as the keys of the remote
/// document. One process-wide instance holds the built-in defaults until the start-up scene replaces it.
class ClientStaticConfig final {
public:
    /// How many play modes the menu offers buttons for (Single, Cooperation, Live).
    static constexpr size_t MODE_BUTTONS = 3;

    static ClientStaticConfig& Instance();
    /// Makes `config` the process-wide record (the start-up scene, once the document is read).
    static void SetInstance(ClientStaticConfig config);
    /// Back to the built-in defaults, as at launch.
    static void Reset();
    /// The record mapped from the configuration text (see FromDocument). None, logged, when the text cannot be
    /// read as a configuration document (ClientConfigDocument::Parse).
    static std::optional<ClientStaticConfig> FromJson(std::string_view text);
    /// The record mapped field by field from a configuration document: keys that name no field are ignored, a
    /// field of the wrong type keeps its default and is logged.
    static ClientStaticConfig FromDocument(const ClientConfigDocument& document);

    bool VersionEnable = false;
    std::string GameServerAdress;
    std::string ResourceAdress;
    std::string GameUrl;
    bool EnableADBanner = true;
    bool EnableADFullScreen = true;
    bool EnableADReward = true;
    bool EnableADInterstitial = true;
    bool EnableADSplash = true;
    bool EnableADNative = true;
    int EnableGameLoginAD = 0;
    int EnableADCount = 0;
    int EnableADEndReport = 0;
    int EnableInGameAD = 0;
    int EnableInRoomAD = 0;
    int EnableShopAD = 0;
    int EnableReturnGameLoginAD = 0;
    int EnableReturnButtonAD = 0;
    int EnableSuitAD = 0;
    int EnablePetEventAD = 0;
    int EnablePettryAD = 0;
    int EnableDmmInGameAd = 0;
    int EnableDmmDieAd = 0;
    int EnableDieTaskDoneAD = 0;
    int EnableDieDiscussAD = 0;
    int AD_Main_In = 0;
    int AD_Main_Endin = 0;
    int AD_Match_In = 0;
    int AD_Mapintroduce_In = 0;
    int AD_Battle_In = 0;
    int AD_settle_In = 0;
    int AD_Defeat_In = 0;
    int AD_Victory_In = 0;
    int EnableLoopAD = 2;
    int TestAD = 0;
    std::vector<std::string> OrderADBanner;
    std::vector<std::string> OrderADFullScreen;
    std::vector<std::string> OrderADReward;
    std::vector<std::string> OrderADInterstitial;
    std::vector<std::string> OrderADSplash;
    std::vector<std::string> OrderADNative;
    int EnableTaskDoneAD = 0;
    int EnableDieAD = 0;
    int ChatType = 0;
    bool EnableDayFreeVoice = false;
    int FreeVoiceNumber = 0;
    bool IOSCheck = false;
    int GameAINumber = 0;
    int MetaBannerADInterVal = 60;
    int MetaInterADInterval = 60;
    int MetaFullScreenADInterval = 60;
    int MetaNativeADInterval = 60;
    int AD_GameLogin = 0;
    int AD_Death = 0;
    int AD_End = 0;
    int AD_ReturnToGameLogin = 0;
    bool AutoFire = false;
    bool AutoFireDefault = false;
    int LoopTime = 120;
    std::string ModeProbability = "100,100,100,100,100,100,0";
    int EnableStartWaveAD = 0;
    int EnableEndWaveAD = 0;
    int EnableStartShopAD = 0;
    int EnableEndGameAD = 0;
    int EnableBackToGameloginAD = 0;
    int RebirthCount = 3;
    int RebirthNeedADCount = 1;
    int ShopBuyAssetCount = 3;
    int ShopBuyAssetNeedADCount = 3;
    int ShopAssetParameter = 100;
    int CharacterADNumber = 99;
    int PauseADNumber = 99;
    std::vector<int> OpenMode = {1, 1, 1};
    int MixModePrice = 3;
    int PropLockPrice = 3;
    bool OpenMixMode = true;
    int OpenMixModeDiff = -1;
};
