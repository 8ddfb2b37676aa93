/*
 * Shows the collection entries one page at a time and raises them. m_bookType holds the open page,
 * and FillList collects that page's ids in m_vScrollRectDatas before building the rows from them.
 * A press gives only a row index, which is looked up in the same vector, so the two must always be
 * filled together. A property change refills the tabs and the list.
 */
#include "Game/Views/Book/BookView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Book/BookInfo.h"
#include "Game/Data/GameDataManager.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Views/Common/MsgPopView.h"
#include "Game/Views/Items/GrowthBindings.h"

#include <algorithm>
#include <array>

namespace Game::inline Views
{
namespace
{

// Pages count from 1 and this array from 0, so its order must match the values of BookType.
constexpr std::array PageItems{RewardType::Gear, RewardType::Skill, RewardType::Partner};

Binding ItemCell(BookType page, int id, int nextLevel)
{
    // With a next level of 5, an item at level 3 reads "3/5" in the colour of lack and with its
    // mark shown. At level 5 it has neither.
    const int level = BookInfo::ItemLevel(page, id);
    return BareItemCell(PageItems.at(static_cast<int>(page) - 1), id)
        .Text("_LevelTxt", Format("{0}/{1}", level, nextLevel))
        .Tint(level < nextLevel ? LackColor : Color{})
        .Show("_NotImg", level < nextLevel);
}

Binding EntryRow(int id)
{
    const BookInfo& book = *Player().BookInfo;
    const CollectionConfig& entry = *Tables().GetCollection(id);
    const PropConfig& prop = *Tables().GetProp(entry.Prop);
    const bool canRaise = book.CanUpBook(id);

    // A property counts as a percentage only if its Percent is exactly 1. Others are written as
    // plain numbers.
    const auto plus = [&](double value) {
        return "+" + (prop.Percent == 1 ? PercentText(value) : CommonUtils::DoubleToString(value));
    };
    const auto item = [&](int itemId) { return ItemCell(entry.Type, itemId, book.GetBookNextLevelById(id)); };
    // The next gain is asked for only when the entry can be raised, and is blank otherwise.
    const std::string gain = canRaise ? plus(book.GetShowNextAdditionById(id)) : "";

    Binding row = Bind().Text("_NameTxt", entry.Name + "  " + Word("Level") + ToText(book.GetBookLevelById(id)));
    row.Text("_AdditionTxt", prop.Name + plus(book.GetAlreadyAdditionById(id)) + "  " + gain);
    row.Tint(canRaise ? GainColor : Color{});
    row.Button("UpBtn").Gray(!canRaise).Show("_QuickUpRedImg", canRaise);
    return row.Grid("Grid", book.GetBookIdsById(id), item);
}

}

DORVO_COMPONENT(BookView);

void BookView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewTglGroupToggleEnabled);
    DORVO_HANDLER(handlers, OnViewBookVScrollRectUpBtnClicked);
}

void BookView::OnViewOpenAnimationBegin()
{
    SubscribeView(GameDataEvents::PROP_CHANGE, {this, &BookView::OnPropChanged});
    // Opens on a page that has something to raise. Zero means that there is none, and the gear
    // page is shown.
    const int pageToRaise = Player().BookInfo->BookViewRed();
    m_bookType = pageToRaise != 0 ? static_cast<BookType>(pageToRaise) : BookType::Gear;
    FillToggles();
    FillList(true);
}

void BookView::OnPropChanged()
{
    // The tabs are refilled too, because raising an entry may put out the red dot of its page.
    FillToggles();
    FillList(false);
}

void BookView::FillToggles()
{
    std::vector<bool> redDots;
    // The dots are matched to the tabs by position, so this order must be that of the toggles.
    for (const BookType page : {BookType::Gear, BookType::Skill, BookType::Patner})
        redDots.push_back(Player().BookInfo->RedFlagPage(page));
    RefreshView(Bind().Toggles("TglGroup", static_cast<int>(m_bookType) - 1).RedDots(redDots));
}

void BookView::FillList(bool animated)
{
    BookInfo& book = *Player().BookInfo;
    // Brought up to date before the rows are built, since they show the additions.
    book.UpdateAddition();
    m_vScrollRectDatas.clear();
    for (const auto& [id, entry] : Tables().GetCollectionConfig())
    {
        if (entry.Type == m_bookType)
            m_vScrollRectDatas.push_back(id);
    }

    Binding list = Bind().List("BookVScrollRect", m_vScrollRectDatas, EntryRow).Animated(animated);
    // The list starts at the first entry that can be raised, even on a refill: if only the third
    // can, it starts at index 2. Without one, a refill keeps its place and a newly opened page
    // starts afresh.
    const auto first = std::ranges::find_if(m_vScrollRectDatas, [&](int id) { return book.CanUpBook(id); });
    if (first != m_vScrollRectDatas.end())
        list.StartAt(static_cast<int>(first - m_vScrollRectDatas.begin()));
    else
        list.InPlace(!animated);
    RefreshView(list);
}

void BookView::OnViewTglGroupToggleEnabled(int toggleIndex)
{
    const auto page = static_cast<BookType>(toggleIndex + 1);
    // A tap on the page already open changes nothing and does not replay the animation.
    if (std::exchange(m_bookType, page) != page)
        FillList(true);
}

void BookView::OnViewBookVScrollRectUpBtnClicked(int index)
{
    const int id = m_vScrollRectDatas.at(index);
    // The button of an entry that cannot be raised is only greyed, so a press on it can still
    // arrive and must be refused here.
    if (!Player().BookInfo->CanUpBook(id))
        return;
    Player().BookInfo->UpBook(id);
    ShowToast(Word("UpSuccess"));
}

}
