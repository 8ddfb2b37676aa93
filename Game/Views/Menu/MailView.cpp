/*
 * Lists the untaken mails and pays them out singly, after an ad, or together. InitView rebuilds
 * m_mailList from the mailbox and binds it on opening, on mail and day events, and on each tick.
 * The index that a click brings is a place in that same list, so the list shown and the list
 * stored must keep one order. Both ways of paying then tell MailBoxInfo which mails were read.
 */
#include "Game/Views/Menu/MailView.h"

#include "Framework/Runtime/TimeManager.h"
#include "Game/Ad/AdManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Utility/Grants.h"

#include <algorithm>

namespace Game::inline Views
{
namespace
{

constexpr const char* Ticker = "MailTicker";
constexpr int AdPlacement = 17;

// Needs a mail whose config row exists. InitView drops the others, so a mail from m_mailList
// qualifies.
const MailBoxConfig& RowOf(const MailCacheData& mail)
{
    return *Tables().GetMailBoxConfig(mail.MailBoxId);
}

Binding MailRow(const MailCacheData& mail)
{
    const MailBoxConfig& row = RowOf(mail);
    // A mail lasts Last days from SendMorning. With a Last of 7, 150 hours after that moment leave
    // 168 - 150 = 18, which shows LessGameObj.
    const double hours = DateTime::FromFileTime(mail.SendMorning).AddDays(row.Last).SecondsSince(Now()) / 3600;
    return Bind()
        .Text("TitleTxt", row.Title)
        .Text("TimeTxt", ToText(ToInt(hours)) + Word("AfterHourDelete"))
        .Show("NormalBgGameObj", hours >= 24)
        .Show("LessGameObj", hours < 24)
        .Image("IconImg", Tables().GetAsset(row.Asset)->Icon)
        .Text("CountTxt", CommonUtils::DoubleToString(row.Count))
        .Show("GetBtn", row.Ad != 1)
        .Show("AdGetBtn", row.Ad == 1);
}

/// By a copy: the mail may have expired since it was tapped, and is paid all the same.
void Take(const MailCacheData mail)
{
    // A reference into m_mailList would dangle here if the grant led to a refill, since SaveId is
    // read afterwards.
    CommonUtils::GetAsset(RowOf(mail).Asset, RowOf(mail).Count, GainSource::Mail);
    Player().MailBoxInfo->ReadMail(mail.SaveId);
}

}

DORVO_COMPONENT(MailView);

void MailView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewRewardVScrollRectGetBtnClicked);
    DORVO_HANDLER(handlers, OnViewRewardVScrollRectAdGetBtnClicked);
    DORVO_HANDLER(handlers, OnViewGetAllBtnClicked);
}

void MailView::OnViewOpenAnimationBegin()
{
    SubscribeView(GameDataEvents::MAIL_CHANGE, {this, &MailView::OnMailChanged});
    SubscribeView(GameDataEvents::DAY_SPAN, {this, &MailView::OnMailChanged});
    InitView();
    Timers().AddCountdownTicker(Ticker, 999'999'999'000, {this, &MailView::InitView}, {}, 1000, true);
}

void MailView::OnViewClosed()
{
    m_refreshSV = false;
    Timers().StopTimer(Ticker);
    UIView::OnViewClosed();
}

void MailView::OnMailChanged()
{
    m_refreshSV = false;
    InitView();
}

void MailView::InitView()
{
    m_mailList.clear();
    for (const auto& [saveId, mail] : Player().MailBoxInfo->MailInfos())
    {
        if (!mail.Got && Tables().GetMailBoxConfig(mail.MailBoxId))
            m_mailList.push_back(mail);
    }
    // Descending: box 5 comes before box 3, and within a box the latest mail is first.
    std::ranges::sort(m_mailList, std::greater(),
                      [](const auto& mail) { return std::pair(mail.MailBoxId, mail.SendMorning); });
    // The exchange hands the old flag to InPlace and sets it for the next fill. The first fill
    // after opening or a mail change starts afresh, and the ticks that follow keep the place.
    RefreshView(Bind()
                    .List("RewardVScrollRect", m_mailList, MailRow)
                    .InPlace(std::exchange(m_refreshSV, true))
                    .Show("EmptyGameObj", m_mailList.empty()));
}

void MailView::OnViewRewardVScrollRectGetBtnClicked(int index)
{
    Take(m_mailList.at(index));
}

void MailView::OnViewRewardVScrollRectAdGetBtnClicked(int index)
{
    // Holds a copy of the mail and nothing of the view, because the list may be refilled while the
    // ad plays.
    const auto onWatched = [mail = m_mailList.at(index)](bool earned) {
        if (earned)
            Take(mail);
    };
    Ads().ShowRewardedAd(Unowned{onWatched}, AdPlacement);
}

void MailView::OnViewGetAllBtnClicked()
{
    std::vector<int64_t> saveIds;
    OrderedMap<ResourceType, double> amounts;
    for (const MailCacheData& mail : m_mailList)
    {
        if (const MailBoxConfig& row = RowOf(mail); row.Ad != 1)
        {
            saveIds.push_back(mail.SaveId);
            // Mails for the same asset add up: counts of 50 and 30 become one entry of 80.
            amounts.FindOrAdd(static_cast<ResourceType>(row.Asset)) += row.Count;
        }
    }
    if (!amounts.empty())
        CommonUtils::GetAssets(amounts, GainSource::Mail);
    Player().MailBoxInfo->ReadListMail(saveIds);
}

}
