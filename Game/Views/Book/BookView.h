#pragma once

#include "Game/Data/Types/GrowthTypes.h"
#include "Game/Views/View.h"

namespace Game::inline Views
{

/// The collection book: a page each for the sets of gear, skills and partners. It opens at the first set to raise.
class BookView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;

    void OnViewTglGroupToggleEnabled(int toggleIndex);
    void OnViewBookVScrollRectUpBtnClicked(int index);
    void OnPropChanged();

    void FillToggles();
    void FillList(bool animated);

    BookType m_bookType = BookType::Gear;

    /// The ids of the page's entries.
    std::vector<int> m_vScrollRectDatas;
};

}
