#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// The settings: who the player is, the two volumes, and the ways to gift codes, the notice and the legal texts.
class SetView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void RefreshSwitches();
    void SetMusic(float volume);
    void SetSounds(float volume);
    Task<> LoadWXHeadAsync(std::string url);

    void OnViewMusicOpenedBtnClicked() { SetMusic(0); }
    void OnViewMusicClosedBtnClicked() { SetMusic(1); }
    void OnViewVoiceOpenedBtnClicked() { SetSounds(0); }
    void OnViewVoiceClosedBtnClicked() { SetSounds(1); }
    void OnViewCopyBtnClicked();
    void OnViewGiftCodeBtnClicked();
    void OnViewBulletinBoardBtnClicked();
    void OnViewProtocolBtnClicked() { OpenProtocol(0); }
    void OnViewPrivateBtnClicked() { OpenProtocol(1); }
    void OnViewChildPrivateBtnClicked() { OpenProtocol(2); }
    void OnViewChangeBtnClicked();
    static void OpenProtocol(int index);
};

}
