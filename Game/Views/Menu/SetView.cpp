/*
 * Shows who the player is, switches music and sounds, copies the id and opens further views.
 * Opening fills the texts at once, while LoadWXHeadAsync runs on by itself and puts the portrait
 * in when it arrives. A switch goes through SetMusic or SetSounds, which set the volume and then
 * have RefreshSwitches read it back, so the buttons follow the audio manager and no copy of the
 * volume is kept here.
 */
#include "Game/Views/Menu/SetView.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Net/DownloadedSprites.h"
#include "Engine/UI/Graphics/RawImage.h"
#include "Framework/Runtime/Audio/AudioManager.h"
#include "Game/Auth/AuthManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/HeroInfo.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Progress/PlayerInfo.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Views/Common/MsgPopView.h"
#include "Game/Views/Menu/BulletinBoardView.h"
#include "Game/Views/Menu/GiftCodeView.h"
#include "Game/Views/Menu/ProtocolView.h"

namespace Game::inline Views
{
namespace
{

/// Never the device's id, which is the whole login.
const std::string& PublicId()
{
    return AuthManager::Instance()->GetUserId();
}

}

DORVO_COMPONENT(SetView);

void SetView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewMusicOpenedBtnClicked);
    DORVO_HANDLER(handlers, OnViewMusicClosedBtnClicked);
    DORVO_HANDLER(handlers, OnViewVoiceOpenedBtnClicked);
    DORVO_HANDLER(handlers, OnViewVoiceClosedBtnClicked);
    DORVO_HANDLER(handlers, OnViewCopyBtnClicked);
    DORVO_HANDLER(handlers, OnViewGiftCodeBtnClicked);
    DORVO_HANDLER(handlers, OnViewBulletinBoardBtnClicked);
    DORVO_HANDLER(handlers, OnViewProtocolBtnClicked);
    DORVO_HANDLER(handlers, OnViewPrivateBtnClicked);
    DORVO_HANDLER(handlers, OnViewChildPrivateBtnClicked);
    DORVO_HANDLER(handlers, OnViewChangeBtnClicked);
}

void SetView::OnViewOpenAnimationBegin()
{
    const PlayerInfo& player = *Player().PlayerInfo;
    RefreshSwitches();
    RefreshView(
        Bind()
            .Text("IdTxt", PublicId())
            .Text("AtkTxt", CommonUtils::DoubleToString(Player().HeroInfo->GetCombat()))
            .Text("NameTxt", player.GetPlayerName())
            .Text("LocalTxt", Word("Local") + (player.PlayerLocal().empty() ? Word("UnKnown") : player.PlayerLocal())));
    LoadWXHeadAsync(player.PlayerIcon()).Forget();
}

// Takes the url by value: the coroutine can outlive the call, and a reference might be dead when
// it resumes.
Task<> SetView::LoadWXHeadAsync(std::string url)
{
    try
    {
        if (!url.empty())
        {
            auto portrait = co_await DownloadedSprites::Get().FetchAsync(url);
            Child<RawImage>("RoleInfo/_RoleRawImg").SetTexture(std::move(portrait));
            // A downloaded portrait ends it here. An empty url and a failed download both fall
            // through to the icon of the player's hero at the end.
            co_return;
        }
    }
    catch (const std::exception& failure)
    {
        Log::Info(Format("No portrait: {0}", failure.what()));
    }
    RefreshView(Bind().Image("_RoleRawImg", Tables().GetHero(Player().RoleInfo->RoleId)->Icon));
}

void SetView::RefreshSwitches()
{
    // The handlers set exactly 0 or 1. At 1 the opened button shows, and its click sets 0, which
    // shows the closed button in its place. Music and sounds are judged separately.
    RefreshView(Bind()
                    .Show("MusicOpenedBtn", Audio().GetVolume() >= 1)
                    .Show("MusicClosedBtn", Audio().GetVolume() <= 0)
                    .Show("VoiceOpenedBtn", Audio().GetSoundVolume() >= 1)
                    .Show("VoiceClosedBtn", Audio().GetSoundVolume() <= 0));
}

void SetView::SetMusic(float volume)
{
    Audio().SetVolume(volume);
    RefreshSwitches();
}

void SetView::SetSounds(float volume)
{
    Audio().SetSoundVolume(volume);
    RefreshSwitches();
}

void SetView::OnViewCopyBtnClicked()
{
    Input::Get().WriteClipboard(PublicId());
    ShowToast(Word("CopySuccess"));
}

void SetView::OnViewGiftCodeBtnClicked()
{
    Screens().OpenView<GiftCodeView>();
}

void SetView::OnViewBulletinBoardBtnClicked()
{
    Screens().OpenView<BulletinBoardView>();
}

void SetView::OnViewChangeBtnClicked()
{
    Log::Info("OnViewChangeBtnClicked");
}

void SetView::OpenProtocol(int index)
{
    // The index is a tab of ProtocolView: 0 for the user agreement, 1 for the privacy policy, 2
    // for the children's policy. A new order of the texts there needs the same change in the three
    // handlers that call this.
    Screens().OpenView<ProtocolView>(ProtocolViewData(index));
}

}
