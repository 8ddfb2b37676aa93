#pragma once

#include "Game/Data/Types/Reward.h"
#include "Game/Views/View.h"

namespace Game::inline Data
{
class SiteItemInfo;
}

namespace Game::inline Views
{

/// The page of the skills or of the partners: the sites of those that fight, over a list of them all.
/// In equip mode, which the details screen asks for when no site is free, the next site tapped takes the open item.
class SiteItemView : public UIView
{
protected:
    struct Kind
    {
        RewardType Type;
        std::string_view List;
        std::string_view Grid;
        std::string_view AddSign;
        bool MarksSites; ///< Whether an item is marked as equipped on its site too, and not only in the list.
        std::string_view ChangeEvent;
        std::string_view UpEvent;
        std::string_view EquipStatusEvent;
    };

    explicit SiteItemView(const Kind& kind) : m_kind(kind) {}

    void RegisterHandlers(HandlerTable& handlers) override;

    virtual SiteItemInfo& Store() const = 0;
    virtual void OpenInfoView() = 0;
    virtual void OpenUpShowView() = 0;

    void OnItemClicked(int index) { ShowDetails(m_list.at(index)); }
    void OnSiteClicked(int site);

private:
    void OnViewOpenAnimationBegin() override;
    void OnViewOpenAnimationEnd() override;
    void LateUpdate() override;

    void OnViewUpgradeBtnClicked();
    void OnViewCallBtnClicked();
    void OnViewUpMaskBtnClicked() { SetEquipStatus(false); }
    void OnViewDownMaskBtnClicked() { SetEquipStatus(false); }

    void OnItemsChanged() { Fill(true); }
    void FillLater() { ++m_refreshCount; }
    void OnEquipStatus() { SetEquipStatus(true); }
    void SetEquipStatus(bool isEquipStatus);
    void ShowDetails(int id);

    void Fill(bool isRefresh);
    Binding ItemCell(int id, bool isSite) const;
    Binding SiteCell(int site) const;

    Kind m_kind;
    std::vector<int> m_list;
    bool m_isEquipStatus = false;

    /// The events of this frame that may have opened a site or brought copies. One fill at its end serves them all.
    int m_refreshCount = 0;
};

}
